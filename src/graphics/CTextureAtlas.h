#pragma once

#include "core/TIrrPtr.h"
#include "core/Types.h"

#include <memory>
#include <string>

namespace irr::video
{
class IImage;
class ITexture;
} // namespace irr::video

namespace Zell
{
class ISprite;

// A driver texture filled on the processor: pictures go into a processor-side image while the atlas is
// open for writing, and the image goes into the texture when the writing is finalised.
class CTextureAtlas
{
  public:
    struct Node_t
    {
        Node_t() = default;
        Node_t(const Node_t&) = delete;
        Node_t& operator=(const Node_t&) = delete;
        // Leaves no atlas sprite pointing at a node that is gone.
        virtual ~Node_t();

        std::shared_ptr<Node_t> children[2];
        std::shared_ptr<ISprite> sprite;
        s32 x = 0;
        s32 y = 0;
        s32 width = 0;
        s32 height = 0;
    };

    // Sizes are rounded up to powers of two; the texture is named after the atlas.
    CTextureAtlas(u32 width, u32 height, const std::string& name);
    CTextureAtlas(const CTextureAtlas&) = delete;
    CTextureAtlas& operator=(const CTextureAtlas&) = delete;
    virtual ~CTextureAtlas();

    void OpenForWrite();
    // Copies the write image into the texture and drops the image; nothing when not open.
    void FinalizeWriting();

    irr::video::ITexture* GetTexture() const { return m_Texture; }
    // The processor-side image while open for writing, else none.
    irr::video::IImage* GetWriteImage() const { return m_WriteImage.Get(); }
    const std::string& GetName() const { return m_Name; }
    const Node_t& GetRootNode() const { return m_Root; }
    u32 GetWidth() const { return m_Width; }
    u32 GetHeight() const { return m_Height; }
    bool IsOpenForWrite() const { return m_OpenForWrite; }

    // The next power of two at or above the value; 0 stays 0.
    static u32 RoundUpToPowerOfTwo(u32 value);

  private:
    void CopyWriteImageToTexture();

    irr::video::ITexture* m_Texture = nullptr;
    TIrrPtr<irr::video::IImage> m_WriteImage;
    std::string m_Name;
    Node_t m_Root;
    u32 m_Width = 0;
    u32 m_Height = 0;
    bool m_OpenForWrite = false;
};
} // namespace Zell
