/*
 * Builds one atlas per picture: the picture is loaded, an atlas at least as large is opened for
 * writing, and the pixels are copied to its top-left corner. They stay in processor-side images
 * until FinalizeAll has each page fill its texture. Pages are only appended, so an index handed
 * out earlier keeps naming the same page.
 */
#include "graphics/CTextureAtlasSet.h"

#include "graphics/CTextureAtlas.h"
#include "graphics/PictureLoading.h"

#include <IImage.h>
#include <algorithm>

namespace Zell
{
CTextureAtlasSet::CTextureAtlasSet(const std::string& name, u32 minimumPageWidth)
    : m_MinimumPageWidth(minimumPageWidth), m_Name(name)
{
}

CTextureAtlasSet::~CTextureAtlasSet() = default;

s32 CTextureAtlasSet::AddPage(const TResourcePath& path)
{
    const TIrrPtr<irr::video::IImage> image = LoadTextureImage(path);
    return AddPage(image.Get());
}

s32 CTextureAtlasSet::AddPage(irr::video::IImage* image)
{
    if (image == nullptr)
        return -1;
    const irr::core::dimension2du size = image->getDimension();
    // A 300 x 700 picture with a minimum width of 1024 asks for 1024 x 700, which the atlas rounds
    // up to 1024 x 1024.
    auto atlas = std::make_shared<CTextureAtlas>(std::max(m_MinimumPageWidth, size.Width),
                                                 std::max(m_MinimumPageHeight, size.Height), m_Name);
    atlas->OpenForWrite();
    if (irr::video::IImage* target = atlas->GetWriteImage())
        image->copyTo(target, {0, 0});
    m_Pages.push_back(std::move(atlas));
    return static_cast<s32>(m_Pages.size()) - 1;
}

void CTextureAtlasSet::FinalizeAll()
{
    for (const std::shared_ptr<CTextureAtlas>& page : m_Pages)
        page->FinalizeWriting();
}

CTextureAtlas* CTextureAtlasSet::GetPage(s32 index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_Pages.size())
        return nullptr;
    return m_Pages[static_cast<std::size_t>(index)].get();
}
} // namespace Zell
