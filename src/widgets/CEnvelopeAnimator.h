#pragma once

#include "core/Vec2.h"
#include "widgets/CAnimatorBase.h"

#include <vector>

namespace Zell
{
// Drives one widget field ("animatorfield") from p_start to p_end along an envelope: linear, half a sine or
// cosine wave, random, or the curve of its "Vertex" points.
//
// Attach takes the record's run fields into one small block that Update reads every frame; after Attach
// change them through the setters below, which keep the record and the running block in step.
class CEnvelopeAnimator : public CAnimatorBase
{
  public:
    // The record, then the "Vertex" children as points (x on the envelope, y the value), in document order.
    void Read(const pugi::xml_node& element) override;
    // Makes start and end absolute on the scene clock and fixes the field that Update writes.
    void Attach(IWidget* widget) override;
    bool Update(u32 time) override;
    std::shared_ptr<IWidgetAnimator> Clone() const override;
    int GetAnimatorType() const override { return 1; }
    int GetField() const override { return animatorfield; }

    // The amplitude of the record's envelope at the progress t (0 to 1 over the run).
    f32 Evaluate(f32 t) const;

    // Script setters; they reach a running animator at its next update.
    void SetAmplEnd(f32 value) { a_end = m_Run.ampEnd = value; }
    void SetParamStart(f32 value) { p_start = m_Run.paramStart = value; }
    void SetParamEnd(f32 value) { p_end = m_Run.paramEnd = value; }
    void SetStart(u32 value)
    {
        start = static_cast<s32>(value);
        m_Run.start = value;
    }
    void SetDuration(u32 value)
    {
        duration = static_cast<s32>(value);
        m_Run.duration = value;
    }

    void SetLoop(bool loop) { m_Run.loop = loop; }
    bool GetLoop() const { return m_Run.loop; }
    void AddPoint(const Vec2f& point) { m_Points.push_back(point); }
    const std::vector<Vec2f>& GetPoints() const { return m_Points; }
    u32 GetEndTime() const { return m_Run.endTime; }
    bool IsStarted() const { return m_Run.started; }

    // The field's current value in the animator's units (degrees, 0 to 1 for alpha and colours).
    static f32 ReadField(const IWidget& widget, int field);

  private:
    // Everything one update reads, together: the record's run fields as of Attach, the absolute end time
    // and the flags.
    struct TRun
    {
        u32 start = 0;
        u32 endTime = 0;
        u32 duration = 0;
        f32 speed = 0.0f;
        f32 ampStart = 0.0f;
        f32 ampEnd = 1.0f;
        f32 paramStart = 0.0f;
        f32 paramEnd = 1.0f;
        int envelope = 0;
        int field = 0;
        bool autoStart = false;
        bool started = false;
        bool loop = false;
    };

    // Progress of the run at the time; a run with no speed and no duration is at its end.
    f32 Progress(u32 time) const;

    TRun m_Run;
    std::vector<Vec2f> m_Points;
};
} // namespace Zell
