#pragma once

#include "core/Types.h"

#include <fstream>
#include <functional>
#include <string>
#include <type_traits>

namespace Zell
{
namespace Platform
{
class IConsole;
}

// An HTML log file written as a chained stream, echoed to the log console when there is one.
class CHtmlLog
{
  public:
    static constexpr u16 COLOUR_GREY = 7;
    static constexpr u16 COLOUR_CYAN = 3;
    static constexpr u16 COLOUR_YELLOW = 6;
    static constexpr u16 COLOUR_BRIGHT_RED = 12;

    // Formats the time stamp that starts each line; replaceable for tests.
    using TimeStampSource = std::function<std::string()>;

    explicit CHtmlLog(u16 normalColour = COLOUR_GREY);
    CHtmlLog(const CHtmlLog&) = delete;
    CHtmlLog& operator=(const CHtmlLog&) = delete;
    ~CHtmlLog();

    // Truncates the file at that path and writes the header.
    void Open(const std::string& path);
    bool IsOpen() const { return m_File.is_open(); }
    void SetConsole(Platform::IConsole* console) { m_Console = console; }
    void SetNormalColour(u16 colour);
    void SetTimeStampSource(TimeStampSource source) { m_TimeStamp = std::move(source); }

    void NewLine();
    CHtmlLog& BeginError();

    u16 GetCurrentColour() const { return m_CurrentColour; }
    u16 GetNormalColour() const { return m_NormalColour; }
    // Colours the next echoed piece; the one after it gets the current colour again.
    void HighlightNextPiece(u16 colour);
    int GetErrorCount() const { return m_ErrorCount; }

    CHtmlLog& operator<<(const std::string& text);
    CHtmlLog& operator<<(const char* text);
    CHtmlLog& operator<<(const std::wstring& text);
    CHtmlLog& operator<<(const std::u16string& text);
    CHtmlLog& operator<<(char c);
    CHtmlLog& operator<<(bool value);
    CHtmlLog& operator<<(f32 value);
    CHtmlLog& operator<<(double value);

    template <typename T, typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                                      !std::is_same_v<T, char>>>
    CHtmlLog& operator<<(T value)
    {
        return WritePiece(std::to_string(value));
    }

    static std::string LocalTimeStamp();

  private:
    // Echoes the piece as it is and writes it to the file with "&", "<" and ">" escaped.
    CHtmlLog& WritePiece(const std::string& piece);
    // The log's own markup: written to the file unchanged and never echoed.
    void WriteRaw(const std::string& text);

    int m_ErrorCount = 0;
    bool m_ErrorOpen = false;
    u16 m_NormalColour;
    u16 m_CurrentColour;
    u16 m_SavedColour;
    std::ofstream m_File;
    bool m_AtLineStart = true;
    Platform::IConsole* m_Console = nullptr;
    TimeStampSource m_TimeStamp;
};
} // namespace Zell
