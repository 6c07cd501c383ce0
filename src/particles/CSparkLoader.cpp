/*
 * Reads a particle-effect text into group descriptions once, then builds kit groups from them as
 * often as asked. The constructor parses the text and Parse fills the group table and the preview
 * settings. BuildGroup gets a bare group with its model from CreateGroup, then adds emitters,
 * modifiers, interpolators and the renderer. Building does not change the descriptions, and each
 * group gets a model of its own.
 */
#include "particles/CSparkLoader.h"

#include "core/ApplicationLookup.h"
#include "particles/SplitNames.h"
#include "platform/particlekit/Emitter.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/Modifier.h"
#include "platform/particlekit/Renderer.h"

namespace Vosk
{
namespace
{
// The names of a list: every name of the table in name order for "*", else the list's pieces.
template <typename T> std::vector<std::string> ListedNames(const std::string& list, const CGroupData::TTable<T>& table)
{
    // The star counts only when it is the whole list; in "a;*" it is split off as an ordinary
    // name.
    if (list != "*")
        return SplitNames(list, ';');
    std::vector<std::string> names;
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}
} // namespace

CSparkLoader::CSparkLoader(const std::string& text, std::string source)
    : m_Text(text.begin(), text.end()), m_Source(std::move(source))
{
    m_Text.push_back('\0');
    // These limits remain when the document has no "System" element, because Parse then returns
    // before it reads the preview.
    m_Preview.camera_zlimits = Zell::Vec2f(0.05f, 1000.0f);
    // Parsing in place changes m_Text and leaves the document's nodes pointing into it, so the
    // buffer must outlive the document, which ends with this constructor.
    pugi::xml_document document;
    // Whatever the parser made of a damaged text is taken as it is.
    document.load_buffer_inplace(m_Text.data(), m_Text.size() - 1, pugi::parse_default, pugi::encoding_utf8);
    Parse(document);
}

CSparkLoader::~CSparkLoader() = default;

void CSparkLoader::Parse(const pugi::xml_document& document)
{
    const pugi::xml_node system = document.child("System");
    if (!system)
        return;
    // Without a "Preview" element this passes an empty node, so that Read still runs and fills in
    // the defaults.
    m_Preview.Read(system.child("Preview"));
    for (pugi::xml_node element = system.child("Group"); element; element = element.next_sibling("Group"))
    {
        auto group = std::make_unique<CGroupData>(m_Source);
        group->Read(element);
        std::string name = group->name;
        m_Groups[std::move(name)] = std::move(group);
    }
}

// The loader keeps ownership, and the pointer holds until a later Parse reads a group of the same
// name or the loader is destroyed.
const CGroupData* CSparkLoader::FindGroupData(const std::string& groupName) const
{
    if (groupName.empty())
        return m_Groups.empty() ? nullptr : m_Groups.begin()->second.get();
    const auto found = m_Groups.find(groupName);
    return found == m_Groups.end() ? nullptr : found->second.get();
}

std::shared_ptr<SPK::Group> CSparkLoader::CreateGroup(const std::string& groupName, const std::string& modelName,
                                                      Zell::s32 capacity) const
{
    const CGroupData* description = FindGroupData(groupName);
    const CModelData* model = description != nullptr ? description->FindModel(modelName) : nullptr;
    if (model == nullptr)
        return nullptr;
    if (capacity < 0 || capacity > MAX_CAPACITY)
    {
        // A capacity of -5 becomes 0 and one of 250000 becomes 100000. This has to come before the
        // cast to size_t below, which would turn -5 into a huge number.
        const Zell::s32 kept = capacity < 0 ? 0 : MAX_CAPACITY;
        Zell::LogErrorLine(m_Source + ": the capacity " + std::to_string(capacity) + " of particle group '" +
                           description->name + "' is out of range (0 to " + std::to_string(MAX_CAPACITY) +
                           "); it holds " + std::to_string(kept));
        capacity = kept;
    }
    auto group = std::make_shared<SPK::Group>(model->BuildModel(), static_cast<std::size_t>(capacity));
    const Zell::Vec3f& gravity = description->gravity;
    group->setGravity(SPK::Vector3D(gravity.x, gravity.y, gravity.z));
    group->enableAABBComputing(description->enableAABBComputing);
    group->enableDistanceComputation(description->enableDistanceComputation);
    group->enableSorting(description->enableSorting);
    return group;
}

std::shared_ptr<SPK::Group> CSparkLoader::BuildGroup(const std::string& emitters, const std::string& groupName,
                                                     const std::string& modelName, const std::string& rendererName,
                                                     const std::string& modifiers, const std::string& interpolators,
                                                     irr::IrrlichtDevice* device) const
{
    const CGroupData* description = FindGroupData(groupName);
    if (description == nullptr)
        return nullptr;
    std::shared_ptr<SPK::Group> group = CreateGroup(groupName, modelName, description->capacity);
    if (!group)
        return nullptr;
    // A name that yields no emitter gives a null pointer, which is passed to the group as it is;
    // the modifiers below work the same way.
    for (const std::string& name : ListedNames(emitters, description->GetEmitters()))
        group->addEmitter(description->BuildEmitter(name));
    for (const std::string& name : ListedNames(modifiers, description->GetModifiers()))
        group->addModifier(description->BuildModifier(name));
    // The interpolators are filled in the model that CreateGroup made for this group, so the
    // curves of other groups stay as they are.
    for (const std::string& name : ListedNames(interpolators, description->GetInterpolators()))
        description->AttachInterpolator(name, *group->getModel());
    group->setRenderer(description->BuildRenderer(rendererName, device));
    return group;
}
} // namespace Vosk
