#include "SoundFixtures.h"
#include "platform/soundkit/CVorbisDecoder.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

using namespace Zell;
using namespace Zell::SoundKit;
using namespace ZellTest;

namespace
{
using EOpenResult = CVorbisDecoder::EOpenResult;

std::vector<u8> Bytes(const std::string& text)
{
    return std::vector<u8>(text.begin(), text.end());
}

// Decodes everything; the frames and the largest absolute sample of each channel.
struct TDecoded
{
    std::size_t frames = 0;
    int peakLeft = 0;
    int peakRight = 0;
};

TDecoded DecodeAll(CVorbisDecoder& decoder, f32 leftGain = 1.0f, f32 rightGain = 1.0f)
{
    TDecoded result;
    std::vector<std::int16_t> block(2 * 1000);
    for (;;)
    {
        const std::size_t frames = decoder.ReadStereo(block.data(), 1000, leftGain, rightGain);
        if (frames == 0)
            return result;
        for (std::size_t i = 0; i < frames; ++i)
        {
            result.peakLeft = std::max(result.peakLeft, std::abs(int{block[2 * i]}));
            result.peakRight = std::max(result.peakRight, std::abs(int{block[2 * i + 1]}));
        }
        result.frames += frames;
    }
}

// An Ogg stream whose one packet is not Vorbis.
std::string OggOfOtherCodec()
{
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    unsigned char payload[] = "not a vorbis header";
    ogg_packet packet{};
    packet.packet = payload;
    packet.bytes = sizeof payload;
    packet.b_o_s = 1;
    packet.e_o_s = 1;
    ogg_stream_packetin(&stream, &packet);
    std::string bytes;
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
    ogg_stream_clear(&stream);
    return bytes;
}
} // namespace

TEST(VorbisDecoder, DecodesEveryFrameOfTheFileOnceAndAgainAfterRewind)
{
    CVorbisDecoder decoder;
    ASSERT_EQ(decoder.Open(Bytes(ToneOgg(1.5, 440.0, 1, 22050))), EOpenResult::OK);
    EXPECT_EQ(decoder.GetSampleRate(), 22050u);
    EXPECT_EQ(decoder.GetLengthFrames(), 33075u);
    EXPECT_EQ(decoder.GetLengthMs(), 1500u);

    const TDecoded first = DecodeAll(decoder);
    EXPECT_EQ(first.frames, 33075u);
    // A mono tone of amplitude 0.5 on both sides.
    EXPECT_NEAR(first.peakLeft, 16384, 1500);
    EXPECT_EQ(first.peakLeft, first.peakRight);

    ASSERT_TRUE(decoder.Rewind());
    EXPECT_EQ(DecodeAll(decoder).frames, 33075u);
}

TEST(VorbisDecoder, AppliesTheGainOfEachSide)
{
    CVorbisDecoder decoder;
    ASSERT_EQ(decoder.Open(Bytes(ToneOgg(0.5, 440.0, 2, 44100))), EOpenResult::OK);
    // The fixture's right channel is half as loud as its left one.
    const TDecoded decoded = DecodeAll(decoder, 0.5f, 1.0f);
    EXPECT_NEAR(decoded.peakLeft, 8192, 1000);
    EXPECT_NEAR(decoded.peakRight, 8192, 1000);
}

TEST(VorbisDecoder, AStreamWithoutSamplesOpensWithLengthZero)
{
    CVorbisDecoder decoder;
    ASSERT_EQ(decoder.Open(Bytes(ToneOgg(0.0))), EOpenResult::OK);
    EXPECT_EQ(decoder.GetLengthMs(), 0u);
    EXPECT_EQ(DecodeAll(decoder).frames, 0u);
}

TEST(VorbisDecoder, RefusesFilesThatAreNotWholeOggVorbisStreams)
{
    const std::string good = ToneOgg(1.0);
    const struct
    {
        const char* what;
        std::string bytes;
        EOpenResult result;
    } cases[] = {
        {"empty", "", EOpenResult::EMPTY},
        {"text", "This is not an Ogg file at all, just words.", EOpenResult::NOT_OGG},
        {"cut in the middle", TruncatedOgg(good, 0.5), EOpenResult::DAMAGED},
        {"cut in the headers", TruncatedOgg(good, 0.05), EOpenResult::DAMAGED},
        {"cut before the last page", good.substr(0, good.rfind("OggS")), EOpenResult::DAMAGED},
        {"a changed byte", CorruptedOgg(good, good.size() / 2), EOpenResult::DAMAGED},
        {"bytes after the end", OggWithTrailingBytes(good), EOpenResult::DAMAGED},
        {"another codec", OggOfOtherCodec(), EOpenResult::NOT_VORBIS},
    };
    for (const auto& item : cases)
    {
        CVorbisDecoder decoder;
        EXPECT_EQ(decoder.Open(Bytes(item.bytes)), item.result) << item.what;
        std::int16_t frame[2];
        EXPECT_EQ(decoder.ReadStereo(frame, 1, 1.0f, 1.0f), 0u) << item.what;
        EXPECT_FALSE(decoder.Rewind()) << item.what;
    }
}
