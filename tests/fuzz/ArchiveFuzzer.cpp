// Opens each input as an archive "resources.bin" and reads every entry its directory tree lists.
#include "FuzzEnvironment.h"
#include "resources/CResourcePack.h"
#include "resources/XResourceError.h"

#include <boost/interprocess/exceptions.hpp>
#include <cstddef>
#include <cstdint>

namespace
{
void ReadFolder(const Zell::Internal::CResourcePack& pack, const std::string& folder)
{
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
            ReadFolder(pack, subFolder);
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
        ReadFolder(pack, "data");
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
