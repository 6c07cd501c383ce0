#pragma once

#include "core/GuidT.h"
#include "storage/CFlatStorage.h"

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <vector>

namespace Zell
{
namespace Internal
{
// Reads the elements named elementName under the root (normally "Scene") of folder + fileName, in document
// order, with readElement, then logs "XML: <fileName> - Loaded <count()> records". A missing file gives false
// silently; an XXmlError from readElement is logged with the folder and the file and gives false, keeping what
// was stored before it.
bool LoadRecordElements(const TResourcePath& folder, const char* fileName, const char* elementName,
                        const std::function<void(const pugi::xml_node&)>& readElement,
                        const std::function<std::size_t()>& count, const char* rootName = "Scene");

template <typename Record>
bool LoadRecordList(const TResourcePath& folder, const char* fileName, const char* elementName,
                    std::vector<std::shared_ptr<Record>>& records)
{
    return LoadRecordElements(
        folder, fileName, elementName,
        [&records](const pugi::xml_node& element)
        {
            auto record = std::make_shared<Record>();
            record->Read(element);
            records.push_back(std::move(record));
        },
        [&records] { return records.size(); });
}
} // namespace Internal

// The record loaders of a folder whose text ends with "/". Records are appended to the list.
template <typename Record>
bool LoadDependencyInfos(const TResourcePath& folder, std::vector<std::shared_ptr<Record>>& dependencies)
{
    return Internal::LoadRecordList(folder, "depends.xml", "Depend", dependencies);
}

template <typename Record>
bool LoadItemDropInfos(const TResourcePath& folder, std::vector<std::shared_ptr<Record>>& itemDrops)
{
    return Internal::LoadRecordList(folder, "info_itemdrop.xml", "ItemDrop", itemDrops);
}

template <typename Record>
bool LoadDragDropInfos(const TResourcePath& folder, std::vector<std::shared_ptr<Record>>& dragDrops)
{
    return Internal::LoadRecordList(folder, "info_dragdrop.xml", "DragDrop", dragDrops);
}

// The animators of the folder's "animators.xml", made by the factory from each element (null: skipped) and
// stored by identifier, so that a later animator replaces an earlier one with the same identifier.
template <typename Animator, typename Factory>
bool LoadAnimatorInfos(const TResourcePath& folder, CFlatStorage<TAnimatorGuid, std::shared_ptr<Animator>>& animators,
                       Factory createAnimator)
{
    return Internal::LoadRecordElements(
        folder, "animators.xml", "Animator",
        [&animators, &createAnimator](const pugi::xml_node& element)
        {
            const std::shared_ptr<Animator> animator = createAnimator(element);
            if (!animator)
                return;
            animator->Read(element);
            animators.Set(animator->uid, animator);
        },
        [&animators] { return animators.GetCount(); });
}
} // namespace Zell
