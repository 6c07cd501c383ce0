#pragma once

#include "core/GuidT.h"
#include "storage/CFlatStorage.h"
#include "storage/CTextureInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Zell
{
namespace Internal
{
struct TSceneFolder;
}

// The texture records of every scene's "tex/textures.xml", by identifier and by the full path of the picture.
class CTextureStorage : public CFlatStorage<TTextureGuid, std::shared_ptr<CTextureInfo>>
{
  public:
    using PathMap = TPooledMap<std::string, TTextureGuid>;

    // Reads the scenes' texture files; false when one of them had a data error. The path is not used.
    bool Load(const TResourcePath& path) override;
    // The same for scene folders already read.
    bool Load(const std::vector<Internal::TSceneFolder>& scenes);
    // Also maps the record's full path to the identifier; a later record with that path takes it over.
    void Set(const TTextureGuid& key, const std::shared_ptr<CTextureInfo>& value) override;
    std::shared_ptr<CTextureInfo> CreateValue() const override;

    // The identifier of the record whose full path is the text.
    bool FindIdByPath(const std::string& fullPath, TTextureGuid& id) const;
    const PathMap& GetPathMap() const { return m_PathMap; }

  protected:
    // Reads one textures file whose root is rootName, giving each record the folder; false on a data error,
    // which is logged.
    bool LoadTextureFile(const std::string& folder, const char* rootName);

  private:
    PathMap m_PathMap;
};
} // namespace Zell
