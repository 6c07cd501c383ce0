#pragma once

#include <stdexcept>
#include <string>

namespace Vosk
{
// A description that cannot be written: an enumeration number without a text.
class XXmlError : public std::exception
{
  public:
    explicit XXmlError(std::string message) : m_Message(std::move(message)) {}

    const char* what() const noexcept override { return m_Message.c_str(); }
    const std::string& GetMessage() const { return m_Message; }

  private:
    std::string m_Message;
};
} // namespace Vosk
