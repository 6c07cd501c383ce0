#pragma once

#include "core/TPathTemplate.h"
#include "widgets/CAnimatorBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zell
{
class ISprite;

namespace Internal
{
class CTheoraReader;
}

// Plays an Ogg Theora video over its widget: the whole file is read through the resource pack at
// Attach, one frame is decoded per frame duration of the stream and drawn opaque over the widget's
// corners, whatever the widget's alpha and colour. It is a render animator that never finishes by
// itself: after the last frame the last picture stays. The video has no sound.
class CVideoPlayerAnimator : public CAnimatorBase
{
  public:
    explicit CVideoPlayerAnimator(const TResourcePath& path);
    ~CVideoPlayerAnimator() override;

    // Reads the file and its stream headers and queues the stream; XVideoError when the headers are
    // damaged or cut short. A file without a Theora stream plays nothing.
    void Attach(IWidget* widget) override;
    bool Update(u32 time) override;
    std::shared_ptr<IWidgetAnimator> Clone() const override { ThrowAbstractMethodCall(); }

    const TResourcePath& GetPath() const { return m_Path; }
    bool HasStream() const;
    bool IsPlaying() const { return m_Playing; }
    u32 GetFrameWidth() const { return m_FrameWidth; }
    u32 GetFrameHeight() const { return m_FrameHeight; }
    u64 GetFrameDuration() const { return m_FrameDuration; }
    // The granule position of the last decoded frame (-1 before the first) and the time in seconds at
    // which it ends.
    std::int64_t GetGranulePosition() const { return m_GranulePosition; }
    double GetFrameTime() const { return m_FrameTime; }
    ISprite* GetFrameSprite() const { return m_FrameSprite.get(); }

  protected:
    // A blank picture of the frame size whose texture takes the frames: a standalone sprite over the driver
    // texture of that name.
    virtual std::unique_ptr<ISprite> MakeFrameSprite(const std::string& textureName, u32 width, u32 height) const;

  private:
    void DecodeNextFrame();
    void CopyFrame();

    std::unique_ptr<Internal::CTheoraReader> m_Reader;
    bool m_FrameReady = false;
    std::int64_t m_GranulePosition = -1;
    double m_FrameTime = 0.0;
    std::unique_ptr<ISprite> m_FrameSprite;
    u64 m_FrameDuration = 0;
    u64 m_LastFrameTime = 0;
    TResourcePath m_Path;
    u32 m_FrameWidth = 0;
    u32 m_FrameHeight = 0;
    bool m_Playing = true;
};
} // namespace Zell
