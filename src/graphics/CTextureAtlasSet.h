#pragma once

#include "core/TPathTemplate.h"
#include "core/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace irr::video
{
class IImage;
}

namespace Zell
{
class CTextureAtlas;

// Named atlases, each holding one picture at its top-left corner; a page is referred to by its index.
class CTextureAtlasSet
{
  public:
    static constexpr u32 MINIMUM_PAGE_HEIGHT = 512;

    CTextureAtlasSet(const std::string& name, u32 minimumPageWidth);
    CTextureAtlasSet(const CTextureAtlasSet&) = delete;
    CTextureAtlasSet& operator=(const CTextureAtlasSet&) = delete;
    virtual ~CTextureAtlasSet();

    // Loads the picture into a new page; the page's index, or -1 when there is no picture.
    s32 AddPage(const TResourcePath& path);
    // The same for a picture already loaded.
    s32 AddPage(irr::video::IImage* image);
    void FinalizeAll();

    // The page of that index, or none.
    CTextureAtlas* GetPage(s32 index) const;
    std::size_t GetPageCount() const { return m_Pages.size(); }
    const std::string& GetName() const { return m_Name; }
    u32 GetMinimumPageWidth() const { return m_MinimumPageWidth; }

  private:
    std::vector<std::shared_ptr<CTextureAtlas>> m_Pages;
    u32 m_MinimumPageWidth;
    u32 m_MinimumPageHeight = MINIMUM_PAGE_HEIGHT;
    std::string m_Name;
};
} // namespace Zell
