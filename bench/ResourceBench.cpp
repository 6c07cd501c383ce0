// Reading game data through the packs and the XML reader, each against the plain way of doing the same work:
// a stored archive of 51 MB against file reads, LZMA entries against LzmaDecode on the same streams, and a
// 5 MB XML file against pugixml's own in-place parse.
#include "TestApplication.h"
#include "packer/CArchiveBuilder.h"
#include "packer/LzmaEncoding.h"
#include "resources/CFileSystemResourcePack.h"
#include "resources/CResourcePack.h"
#include "resources/CSmartResourcePack.h"
#include "resources/CXmlReader.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <lzma/LzmaDec.h>
#include <random>

namespace
{
using namespace Zell;

// Times the resource packs and the XML reader beside plain file reads, LzmaDecode and pugixml on
// the same content. One TBenchData, made by the first call of Data() and then shared, writes the
// archives, the loose copies and the XML file to a temporary folder and keeps the LZMA streams in
// memory. The pack benchmarks go through ReadAll, which asks for entries by the names FileName
// gave them when the archives were built. Their rates count unpacked bytes, so stored and
// compressed entries are on one scale, while the XML benchmarks report time alone.
constexpr int STORED_FILES = 256;
constexpr std::size_t STORED_SIZE = 200 * 1024;
constexpr int COMPRESSED_FILES = 32;
constexpr std::size_t COMPRESSED_SIZE = 256 * 1024;

// Index 7 gives f007.dat. The archives, the loose files and the readers all use this function, so
// the names agree.
std::string FileName(int index)
{
    char name[16];
    std::snprintf(name, sizeof(name), "f%03d.dat", index);
    return name;
}

// Text of words picked at random, which LZMA shrinks to about a third.
std::string Words(std::size_t size, unsigned seed)
{
    static const char* const words[] = {"scene ", "widget ", "hidden ", "object ", "lamp ", "key ",
                                        "door ",  "clock ",  "raven ",  "map ",    "ring ", "quest "};
    // The seed decides the text, so each index has its own and it is the same in every run.
    std::mt19937 generator(seed);
    std::string text;
    while (text.size() < size)
        text += words[generator() % std::size(words)];
    // The last word can overshoot by a few characters. The cut makes the size exact, and the LZMA
    // benchmark depends on that for its output arrays.
    text.resize(size);
    return text;
}

// Keeps the low byte of each number. Such bytes hardly compress, which does not matter here as
// they are stored as they are.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator());
    return bytes;
}

// The data of every benchmark, made once: archives, loose copies, the XML file, and an application.
struct TBenchData
{
    TBenchData()
    {
        Tools::CArchiveBuilder stored;
        Tools::CArchiveBuilder compressed;
        for (int i = 0; i < STORED_FILES; ++i)
        {
            const std::string bytes = RandomBytes(STORED_SIZE, static_cast<unsigned>(i));
            stored.AddFile(FileName(i), bytes, Tools::EEntryStorage::STORED);
            // The loose file gets the same bytes as the entry, so the archive and the loose reads
            // move equal data.
            ZellTest::WriteFile(folder.File("loose/" + FileName(i)), bytes);
        }
        for (int i = 0; i < COMPRESSED_FILES; ++i)
        {
            const std::string text = Words(COMPRESSED_SIZE, static_cast<unsigned>(i));
            compressed.AddFile(FileName(i), text, Tools::EEntryStorage::COMPRESSED);
            // The stream is also kept outside the archive, so that LzmaDecode can be timed without
            // a pack around it.
            streams.push_back(Tools::CompressLzma(text, false));
        }
        stored.Write(folder.File("stored.bin"));
        compressed.Write(folder.File("compressed.bin"));
        ZellTest::WriteFile(folder.File("xml/big.xml"), MakeXml());
        // Gives the combined pack a folder in which no file has the name of an entry, so its reads
        // have to come from the archive.
        ZellTest::WriteFile(folder.File("empty/.keep"), "");
        // A data folder as a player's machine has it: not changed for a while.
        for (const char* name : {"empty", "xml"})
            boost::filesystem::last_write_time(folder.File(name), std::time(nullptr) - 3600);
        // Covers the xml folder alone, so the reader finds big.xml by its bare name. The archive
        // benchmarks make packs of their own.
        app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(folder.File("xml"));
    }

    // Adds whole widgets until 5 * 1024 * 1024 bytes are reached, so the file ends a little above
    // that.
    static std::string MakeXml()
    {
        std::string xml = "<?xml version=\"1.0\"?>\n<Widgets>\n";
        // The size ends the loop and i only numbers the widgets. A widget takes more than 150
        // bytes, so i stays below 35,000 and 10000 + i keeps five digits, which gives all ids the
        // same length.
        for (int i = 0; xml.size() < 5 * 1024 * 1024; ++i)
            xml += "\t<Widget id=\"0a1b2c3d-" + std::to_string(10000 + i) + "-4000-8000-000000000000\" name=\"widget_" +
                   std::to_string(i) +
                   "\" pos=\"120;340\" size=\"64;48\" vis=\"true\" click=\"true\">\n\t\t<Attr id=\"text\">" +
                   "A line of text for widget " + std::to_string(i) + "</Attr>\n\t</Widget>\n";
        return xml + "</Widgets>\n";
    }

    // Stands before app, which is made from its platform.
    ZellTest::ApplicationFixtureBase fixture;
    ZellTest::TestApplication app{fixture.platform};
    ZellTest::TempDir folder;
    std::vector<std::string> streams;
};

// The first call writes all the files, which takes far longer than a pass. Later calls return the
// same object, which lives until the process ends.
TBenchData& Data()
{
    static TBenchData data;
    return data;
}

// Reads FileName(0) to FileName(files - 1) in each pass. The files and size given have to match
// how the archive was built, since the rate is worked out from them and not from the lengths the
// pack returns.
void ReadAll(benchmark::State& state, const IResourcePack& pack, int files, std::size_t size)
{
    for (auto _ : state)
    {
        for (int i = 0; i < files; ++i)
        {
            // A new buffer for each entry, so its allocation and release are part of the time, as
            // in the plain reads below.
            TResourceBuffer bytes;
            u32 length = 0;
            pack.GetResourceData(FileName(i), bytes, length);
            benchmark::DoNotOptimize(bytes.get());
        }
    }
    state.SetBytesProcessed(state.iterations() * files * static_cast<int64_t>(size));
}

void BM_StoredArchiveThroughTheArchivePack(benchmark::State& state)
{
    // Opened before the loop, so only reading entries is timed.
    const Internal::CResourcePack pack(Data().folder.File("stored.bin"));
    ReadAll(state, pack, STORED_FILES, STORED_SIZE);
}

void BM_StoredArchiveThroughTheCombinedPack(benchmark::State& state)
{
    // The same archive as above behind a pack that also has a folder, so the difference between
    // the two is the cost of combining them.
    const Internal::CSmartResourcePack pack(Data().folder.File("empty"), Data().folder.File("stored.bin"));
    ReadAll(state, pack, STORED_FILES, STORED_SIZE);
}

// The same bytes with one open file: a seek and a read into a new array per entry.
void BM_StoredBytesByPlainReadsOfTheArchiveFile(benchmark::State& state)
{
    std::FILE* file = std::fopen(Data().folder.File("stored.bin").c_str(), "rb");
    for (auto _ : state)
    {
        for (int i = 0; i < STORED_FILES; ++i)
        {
            TResourceBuffer bytes(new u8[STORED_SIZE + 1]);
            // The entries follow each other after the first 4 bytes, so entry 3 starts at 4 + 3 *
            // 204,800 = 614,404. This holds as long as they are stored uncompressed, equal in size
            // and in the order they were added.
            std::fseek(file, static_cast<long>(4 + i * STORED_SIZE), SEEK_SET);
            benchmark::DoNotOptimize(std::fread(bytes.get(), 1, STORED_SIZE, file));
        }
    }
    std::fclose(file);
    state.SetBytesProcessed(state.iterations() * STORED_FILES * static_cast<int64_t>(STORED_SIZE));
}

// The same bytes as loose files, each opened, read and closed.
void BM_StoredBytesByPlainReadsOfLooseFiles(benchmark::State& state)
{
    for (auto _ : state)
    {
        for (int i = 0; i < STORED_FILES; ++i)
        {
            // Building the path is part of the timed work, as building the name is in ReadAll.
            std::FILE* file = std::fopen(Data().folder.File("loose/" + FileName(i)).c_str(), "rb");
            TResourceBuffer bytes(new u8[STORED_SIZE + 1]);
            benchmark::DoNotOptimize(std::fread(bytes.get(), 1, STORED_SIZE, file));
            std::fclose(file);
        }
    }
    state.SetBytesProcessed(state.iterations() * STORED_FILES * static_cast<int64_t>(STORED_SIZE));
}

void BM_LzmaEntriesThroughTheArchivePack(benchmark::State& state)
{
    const Internal::CResourcePack pack(Data().folder.File("compressed.bin"));
    ReadAll(state, pack, COMPRESSED_FILES, COMPRESSED_SIZE);
}

// LzmaDecode gets its working memory through this function. The first argument is the allocator
// struct, which malloc has no use for.
void* Alloc(void*, size_t size)
{
    return std::malloc(size);
}

// The counterpart of Alloc, so the memory goes back to the heap it came from. A null address does
// nothing.
void Free(void*, void* address)
{
    std::free(address);
}

// LzmaDecode on the same streams into a new array per entry.
void BM_LzmaEntriesByLzmaDecode(benchmark::State& state)
{
    const std::vector<std::string>& streams = Data().streams;
    ISzAlloc heap = {&Alloc, &Free};
    for (auto _ : state)
    {
        for (const std::string& stream : streams)
        {
            TResourceBuffer bytes(new u8[COMPRESSED_SIZE + 1]);
            // Both sizes go in as limits and come back as the bytes written and read, so they have
            // to be set again for every stream.
            SizeT produced = COMPRESSED_SIZE;
            // The stream opens with a 13-byte header, 5 bytes of properties and 8 of unpacked
            // size, which does not count as data.
            SizeT consumed = stream.size() - 13;
            ELzmaStatus status;
            const auto* source = reinterpret_cast<const Byte*>(stream.data());
            // The properties are read from the start of the stream and the data from behind the
            // header. LZMA_FINISH_ANY lets decoding stop once the output is full, without asking
            // for an end mark.
            benchmark::DoNotOptimize(LzmaDecode(bytes.get(), &produced, source + 13, &consumed, source, LZMA_PROPS_SIZE,
                                                LZMA_FINISH_ANY, &status, &heap));
        }
    }
    state.SetBytesProcessed(state.iterations() * COMPRESSED_FILES * static_cast<int64_t>(COMPRESSED_SIZE));
}

void BM_XmlFileThroughTheXmlReader(benchmark::State& state)
{
    // Called for its effect: the reader needs the application's pack, which exists only once the
    // data is made, and making it here keeps it out of the time.
    Data();
    for (auto _ : state)
    {
        const CXmlReader reader("big.xml", "Widgets");
        benchmark::DoNotOptimize(reader.GetRoot().first_child());
    }
}

// pugixml's own in-place parse of a fresh copy of the bytes, which the parse overwrites.
void BM_XmlFileByPugixmlLoadBufferInplace(benchmark::State& state)
{
    // Read once before the loop, so this benchmark leaves out file access and times the copy and
    // the parse.
    const std::string bytes = ZellTest::ReadFile(Data().folder.File("xml/big.xml"));
    for (auto _ : state)
    {
        // The parsed document points into this array. Declared before the document, it is freed
        // after it.
        std::unique_ptr<char[]> copy(new char[bytes.size() + 1]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        pugi::xml_document document;
        document.load_buffer_inplace(copy.get(), bytes.size());
        benchmark::DoNotOptimize(document.child("Widgets").first_child());
    }
}

// The same parse of the bytes read from the file each time, as the reader does.
void BM_XmlFileByFileReadAndPugixml(benchmark::State& state)
{
    const std::string path = Data().folder.File("xml/big.xml");
    for (auto _ : state)
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        // The position at the end of the file is its size; the second seek goes back so that the
        // read starts at the first byte.
        std::fseek(file, 0, SEEK_END);
        const auto size = static_cast<std::size_t>(std::ftell(file));
        std::fseek(file, 0, SEEK_SET);
        // Sized and allocated in each pass, and declared before the document that will point into
        // it.
        std::unique_ptr<char[]> bytes(new char[size + 1]);
        benchmark::DoNotOptimize(std::fread(bytes.get(), 1, size, file));
        std::fclose(file);
        pugi::xml_document document;
        document.load_buffer_inplace(bytes.get(), size);
        benchmark::DoNotOptimize(document.child("Widgets").first_child());
    }
}

// Benchmarks run and print in the order they are registered, so each plain way comes right after
// the packs or the reader it is measured against.
BENCHMARK(BM_StoredArchiveThroughTheArchivePack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredArchiveThroughTheCombinedPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredBytesByPlainReadsOfTheArchiveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredBytesByPlainReadsOfLooseFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaEntriesThroughTheArchivePack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaEntriesByLzmaDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlFileThroughTheXmlReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlFileByPugixmlLoadBufferInplace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlFileByFileReadAndPugixml)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
