// Reads each input as a particle-effect file, builds every group and runs the first few for some steps.
#include "FuzzEnvironment.h"
#include "core/CRandomGenerator.h"
#include "particles/CSparkLoader.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
// Groups run per input: each may hold the largest capacity a file may ask for.
constexpr std::size_t RUN_GROUPS = 4;

template <typename Table> void WriteAll(const Table& table, pugi::xml_node node)
{
    for (const auto& entry : table)
    {
        try
        {
            entry.second->Write(node.append_child("Written"));
        }
        catch (const Vosk::XXmlError&)
        {
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment::Get();
    Zell::CRandomGenerator::Global().Seed(1);
    const Vosk::CSparkLoader loader(std::string(reinterpret_cast<const char*>(data), size), "fuzz/particles.xml");
    pugi::xml_document written;
    WriteAll(loader.GetGroups(), written);
    std::size_t run = 0;
    for (const auto& [name, description] : loader.GetGroups())
    {
        WriteAll(description->GetEmitters(), written);
        WriteAll(description->GetModifiers(), written);
        WriteAll(description->GetInterpolators(), written);
        const std::shared_ptr<SPK::Group> group = loader.BuildGroup("*", name, "", "", "*", "*", nullptr);
        if (!group || run++ >= RUN_GROUPS)
            continue;
        for (const float step : {0.0f, 0.05f, 0.1f, 0.15f})
        {
            group->update(step);
            group->render();
        }
    }
    return 0;
}
