#pragma once

#include "core/TPathTemplate.h"
#include "widgets/CAnimatorBase.h"

#include <memory>
#include <vector>

namespace Zell
{
class ISprite;

// How a texture sequence plays; the caller sets the two absolute scene times.
struct TSequenceSettings
{
    // The frames' path pattern: "##" stands for the frame number, 01 to 99.
    TResourcePath folder;
    // The time of frame i in ms; frames beyond the list take the default time.
    std::vector<u32> frameDurations;
    // 0 means 15.
    f32 framesPerSecond = 15.0f;
    bool loop = false;
    bool forward = true;
    bool pingPong = false;
    u32 firstFrame = 0;
    bool playing = true;
    // Kept with the settings; nothing reads it.
    bool spare = true;
    bool crossFade = true;
    // When a looping sequence ends.
    u32 endTime = 0;
    // When drawing starts.
    u32 startTime = 0;
};

// Plays a numbered series of pictures over its widget at a frame rate or with a time per frame,
// forwards, backwards, looping or back and forth, optionally fading each frame into the next. It is a
// render animator; once started, the widget's own quad is not drawn. A sequence that does not loop is
// removed after its last frame, a looping one at its end time.
class CTextureSequencer : public CAnimatorBase
{
  public:
    // Frames are numbered 01 to 99.
    static constexpr int MAX_FRAMES = 99;

    explicit CTextureSequencer(const TSequenceSettings& settings);

    // Loads the frames and moves to the first one; the start stays the absolute start time.
    void Attach(IWidget* widget) override;
    bool Update(u32 time) override;
    std::shared_ptr<IWidgetAnimator> Clone() const override { ThrowAbstractMethodCall(); }
    int GetAnimatorType() const override { return 5; }

    std::size_t GetFrameCount() const { return m_Frames.size(); }
    s32 GetCurrentIndex() const { return m_Current; }
    s32 GetNextIndex() const { return m_Next; }
    bool IsPlaying() const { return m_Playing; }
    bool IsForward() const { return m_Forward; }
    u32 GetDefaultFrameTime() const { return m_DefaultFrameTime; }
    // The time of the frame of that index.
    u32 GetFrameTime(s32 index) const;

  protected:
    // The picture of one frame, or none when there is no such frame.
    virtual std::shared_ptr<ISprite> LoadFrame(const TResourcePath& path) const;

  private:
    void LoadFrames();
    void Advance();
    // The frame of an index when there is one.
    ISprite* FrameAt(s32 index) const;
    void DrawFrame(s32 index, u32 alpha) const;
    void DrawCrossFade(u32 alpha, u32 frameTime, u32 intoFrame) const;

    std::vector<std::shared_ptr<ISprite>> m_Frames;
    TResourcePath m_Folder;
    bool m_Loop;
    bool m_Forward;
    bool m_PingPong;
    // Signed: playing backwards or back and forth passes the ends of the frame list.
    s32 m_Current;
    s32 m_Next;
    u32 m_EndTime;
    u32 m_LastChange;
    f32 m_FramesPerSecond;
    u32 m_DefaultFrameTime;
    std::vector<u32> m_FrameDurations;
    bool m_Playing;
    bool m_CrossFade;
};
} // namespace Zell
