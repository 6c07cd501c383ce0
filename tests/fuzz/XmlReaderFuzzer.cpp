// Reads each input as an XML file of the game data, loose from the data folder, and walks the result.
#include "FuzzEnvironment.h"
#include "resources/CFileSystemResourcePack.h"
#include "resources/CXmlReader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
std::size_t Walk(const pugi::xml_node& node)
{
    std::size_t characters = std::strlen(node.name()) + std::strlen(node.value());
    for (const pugi::xml_attribute& attribute : node.attributes())
        characters += std::strlen(attribute.name()) + std::strlen(attribute.value());
    for (const pugi::xml_node& child : node.children())
        characters += Walk(child);
    return characters;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment& environment = ZellFuzz::FuzzEnvironment::Get();
    if (!environment.App().pack)
        environment.App().pack = std::make_unique<Zell::Internal::CFileSystemResourcePack>(environment.File(""));
    environment.WriteInput("input.xml", data, size);
    const Zell::CXmlReader reader("input.xml", "Scene");
    Walk(reader.GetDocument());
    Walk(reader.GetRoot());
    return 0;
}
