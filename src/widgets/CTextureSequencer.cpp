/*
 * Loads numbered pictures and draws them over the widget from within Update, so timing and drawing
 * happen in one call. Attach fills the frame list and calls Advance once, which makes the queued
 * index the current one; after that Update calls Advance whenever the current frame's time is
 * over. The current index is the picture on show, and the next index is the one a cross-fade
 * brings in. Once Advance has cleared the playing flag, the following Update returns false.
 */
#include "widgets/CTextureSequencer.h"

#include "core/StringUtils.h"
#include "graphics/CSpriteStandalone.h"
#include "graphics/SpriteCreation.h"
#include "widgets/IWidget.h"
#include "widgets/WidgetQuad.h"

#include <algorithm>

namespace Zell
{
namespace
{
constexpr f32 DEFAULT_FRAMES_PER_SECOND = 15.0f;
constexpr u8 MAX_HIDDEN_ALPHA = 4;
constexpr u32 MIN_FADED_FRAME_TIME = 16;
// A layer is drawn only when its weight times the widget's alpha passes this: an alpha above 5.
constexpr s32 MIN_DRAWN_WEIGHT = 1535;
// The fade-out takes the last 10 % of a frame, the fade-in the last 30 %.
constexpr f32 FADE_OUT_FROM = 0.9f;
constexpr f32 FADE_IN_FROM = 0.7f;

// Pads to two digits: 7 becomes "07", 12 stays "12".
std::string FrameNumber(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

irr::video::SColor White(u32 alpha)
{
    return irr::video::SColor(alpha << 24 | 0xFFFFFFu);
}
} // namespace

// The default frame time is computed from m_FramesPerSecond, which must therefore stay declared
// before it. At 15 frames per second it is 66 ms, cut down from 66.67.
CTextureSequencer::CTextureSequencer(const TSequenceSettings& settings)
    : m_Folder(settings.folder), m_Loop(settings.loop), m_Forward(settings.forward), m_PingPong(settings.pingPong),
      m_Current(static_cast<s32>(settings.firstFrame)), m_Next(m_Current), m_EndTime(settings.endTime),
      // The first frame is shown for its whole time from the start.
      m_LastChange(settings.startTime),
      m_FramesPerSecond(settings.framesPerSecond > 0.0f ? settings.framesPerSecond : DEFAULT_FRAMES_PER_SECOND),
      m_DefaultFrameTime(static_cast<u32>(1000.0f / m_FramesPerSecond)), m_FrameDurations(settings.frameDurations),
      m_Playing(settings.playing), m_CrossFade(settings.crossFade)
{
    start = static_cast<s32>(settings.startTime);
}

void CTextureSequencer::Attach(IWidget* widget)
{
    // The base Attach is not called, as start already holds an absolute scene time.
    m_Widget = widget;
    LoadFrames();
}

std::shared_ptr<ISprite> CTextureSequencer::LoadFrame(const TResourcePath& path) const
{
    return CreateSpriteByPath(path);
}

void CTextureSequencer::LoadFrames()
{
    m_Frames.clear();
    for (int n = 1; n <= MAX_FRAMES; ++n)
    {
        std::shared_ptr<ISprite> frame =
            LoadFrame(TResourcePath(ReplaceDoubleHash(m_Folder.GetPath(), FrameNumber(n))));
        // The first number without a picture ends the series, so pictures after a gap are not
        // loaded.
        if (!frame)
            break;
        m_Frames.push_back(std::move(frame));
    }
    // Backwards begins one past the end: with 5 frames, the Advance below makes index 5 current,
    // which has no picture, and index 4 next.
    if (!m_Forward)
        m_Next = static_cast<s32>(m_Frames.size());
    Advance();
}

u32 CTextureSequencer::GetFrameTime(s32 index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_FrameDurations.size())
        return m_DefaultFrameTime;
    return m_FrameDurations[static_cast<std::size_t>(index)];
}

void CTextureSequencer::Advance()
{
    if (!m_Playing)
        return;
    m_Current = m_Next;
    const auto count = static_cast<s32>(m_Frames.size());
    if (m_Forward)
    {
        m_Next = m_Current + 1;
        if (m_Next < count)
            return;
        if (m_PingPong)
        {
            // The turn leaves out the end frame so that it is not shown twice running: with 5
            // frames, 3 follows 4. At the other end 1 follows 0.
            m_Next = count - 2;
            m_Forward = false;
        }
        else if (m_Loop)
            m_Next = 0;
        else
        {
            // Playing stops as the last frame becomes current, so this Update can still draw it.
            // Equal indices mean that there is nothing to fade into.
            m_Playing = false;
            m_Next = m_Current;
        }
        return;
    }
    m_Next = m_Current - 1;
    if (m_Next >= 0)
        return;
    if (m_PingPong)
    {
        m_Next = 1;
        m_Forward = true;
    }
    else
    {
        m_Next = m_Current;
        m_Playing = false;
    }
}

bool CTextureSequencer::Update(u32 time)
{
    // The end time counts for looping sequences only; one that does not loop ignores it and ends
    // through m_Playing.
    if ((time >= m_EndTime && m_Loop) || !m_Playing)
        return false;
    // Besides delaying the drawing, this keeps the unsigned subtraction below from wrapping, since
    // m_LastChange begins at the start time.
    if (time < static_cast<u32>(start))
        return true;
    u32 frameTime = GetFrameTime(m_Current);
    u32 intoFrame = time - m_LastChange;
    // One update advances by one frame at most. The new frame is timed from now, so a late update
    // delays the sequence instead of skipping frames.
    if (intoFrame >= frameTime)
    {
        Advance();
        m_LastChange = time;
        frameTime = GetFrameTime(m_Current);
        intoFrame = 0;
    }
    if (m_Widget == nullptr)
        return true;
    const u8 alpha = m_Widget->GetAlpha();
    // Tested after the timing step, so a hidden widget's sequence keeps running.
    if (alpha <= MAX_HIDDEN_ALPHA)
        return true;
    if (m_CrossFade)
        DrawCrossFade(alpha, frameTime, intoFrame);
    else
        DrawFrame(m_Current, alpha);
    return true;
}

void CTextureSequencer::DrawCrossFade(u32 alpha, u32 frameTime, u32 intoFrame) const
{
    // f is the elapsed share of the frame. It stays 1 for frames shorter than 16 ms and when there
    // is no other frame to fade to.
    f32 f = 1.0f;
    if (frameTime >= MIN_FADED_FRAME_TIME && m_Current != m_Next)
        f = std::min(static_cast<f32>(intoFrame) / static_cast<f32>(frameTime), 1.0f);
    // At f = 0.95 the current frame weighs about 127 and the next about 212. A stopped sequence
    // has f = 1, and the m_Playing test then keeps its last frame at 255 instead of 0.
    const s32 fadeOut = f > FADE_OUT_FROM && m_Playing
                            ? static_cast<s32>(255.0f - (f - FADE_OUT_FROM) * 255.0f / (1.0f - FADE_OUT_FROM))
                            : 255;
    // The product has to reach 1536, which is 6 after the division by 256. Full weight on alpha
    // 255 gives 254.
    if (FrameAt(m_Current) != nullptr && fadeOut * static_cast<s32>(alpha) > MIN_DRAWN_WEIGHT)
        DrawFrame(m_Current, static_cast<u32>(fadeOut) * alpha / 256);
    const s32 fadeIn = f > FADE_IN_FROM ? static_cast<s32>((f - FADE_IN_FROM) * 255.0f / (1.0f - FADE_IN_FROM)) : 0;
    if (m_Current != m_Next && FrameAt(m_Next) != nullptr && fadeIn * static_cast<s32>(alpha) > MIN_DRAWN_WEIGHT &&
        m_Playing)
        DrawFrame(m_Next, static_cast<u32>(fadeIn) * alpha / 256);
}

ISprite* CTextureSequencer::FrameAt(s32 index) const
{
    // Advance can leave an index outside the list, so callers get null instead of an invalid
    // access.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Frames.size())
        return nullptr;
    return m_Frames[static_cast<std::size_t>(index)].get();
}

void CTextureSequencer::DrawFrame(s32 index, u32 alpha) const
{
    ISprite* frame = FrameAt(index);
    if (frame == nullptr || m_Widget == nullptr)
        return;
    const std::array<irr::core::vector3df, 4> quad = WidgetScreenQuad(*m_Widget);
    frame->DrawQuad(White(alpha), quad.data());
}
} // namespace Zell
