// zell-pack: writes an archive "resources.bin" from a folder, or from the parts of it a list names.
#include "packer/CArchiveBuilder.h"
#include "packer/PackList.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
std::string ReadList(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the list " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

int main(int argc, char** argv)
{
    // The list is optional, so argc is the program name plus two or three arguments. Wrong usage
    // returns 2, a failure while packing 1.
    if (argc != 3 && argc != 4)
    {
        std::fprintf(stderr,
                     "usage: %s SOURCE_FOLDER ARCHIVE [LIST]\n"
                     "Packs the folder, or the parts of it that LIST names, into ARCHIVE.\n",
                     argv[0]);
        return 2;
    }
    const std::string sourceFolder = argv[1];
    const std::string archive = argv[2];
    try
    {
        // Without a list the whole source folder goes to the archive's root. The root is given as
        // an empty path here, because "." is translated while a list is parsed.
        const std::vector<Zell::Tools::TPackSource> sources = argc == 4
                                                                  ? Zell::Tools::ParsePackList(ReadList(argv[3]))
                                                                  : std::vector<Zell::Tools::TPackSource>{{"", "."}};
        Zell::Tools::CArchiveBuilder builder;
        // The sources are read before Write starts, so a missing one leaves an existing archive as
        // it was. The archive is also the file to skip, or a second run into the source folder
        // would pack the output of the first.
        Zell::Tools::AddPackSources(builder, sourceFolder, sources, archive);
        builder.Write(archive);
        std::printf("%s: %zu files, %zu of them compressed\n", archive.c_str(), builder.GetFileCount(),
                    builder.GetCompressedCount());
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
