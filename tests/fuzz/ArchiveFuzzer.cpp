// Opens each input as an archive "resources.bin" and reads every entry its directory tree lists.
#include "FuzzEnvironment.h"
#include "resources/CResourcePack.h"
#include "resources/XResourceError.h"

#include <boost/interprocess/exceptions.hpp>
#include <cstddef>
#include <cstdint>

namespace
{
// A root folder named "data" lists under the name of the root itself, so each name is walked once.
void ReadFolder(const Zell::Internal::CResourcePack& pack, const std::string& folder, std::set<std::string>& walked)
{
    if (!walked.insert(folder).second)
        return;
    std::set<std::string> folders;
    std::set<std::string> files;
    pack.ListDirectories(folder, folders);
    pack.ListFiles(folder, files);
    for (const std::string& file : files)
    {
        // The root's files are listed as "/name", which the walk does not find again.
        const std::string path = file.front() == '/' ? "data" + file : file;
        Zell::TResourceBuffer bytes;
        Zell::u32 length = 0;
        pack.GetResourceData(path, bytes, length);
        if (bytes)
            bytes[length] = 0;
        pack.Exists(path);
    }
    for (const std::string& subFolder : folders)
    {
        if (pack.DirectoryExists(subFolder))
            ReadFolder(pack, subFolder, walked);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZellFuzz::FuzzEnvironment& environment = ZellFuzz::FuzzEnvironment::Get();
    const std::string file = environment.WriteInput("resources.bin", data, size);
    try
    {
        const Zell::Internal::CResourcePack pack(file);
        std::set<std::string> walked;
        ReadFolder(pack, "data", walked);
        pack.GetResource("data/x/y");
    }
    catch (const Zell::XResourceError&)
    {
    }
    catch (const boost::interprocess::interprocess_exception&)
    {
    }
    return 0;
}
