#pragma once

#include "core/Vec2.h"
#include "widgets/CAnimatorBase.h"

#include <vector>

namespace Zell
{
// Drives one widget field ("animatorfield") from p_start to p_end along an envelope: linear, half a sine or
// cosine wave, random, or the curve of its "Vertex" points.
class CEnvelopeAnimator : public CAnimatorBase
{
  public:
    // Writes the animator's output into one field of the widget.
    using FieldSetter = void (*)(IWidget& widget, f32 value);

    // The record, then the "Vertex" children as points (x on the envelope, y the value), in document order.
    void Read(const pugi::xml_node& element) override;
    // Makes start and end absolute on the scene clock and binds the setter of "animatorfield".
    void Attach(IWidget* widget) override;
    bool Update(u32 time) override;
    std::shared_ptr<IWidgetAnimator> Clone() const override;
    int GetAnimatorType() const override { return 1; }
    int GetField() const override { return animatorfield; }

    // The envelope's amplitude at the progress t (0 to 1 over the run).
    f32 Evaluate(f32 t) const;

    // Script setters.
    void SetAmplEnd(f32 value) { a_end = value; }
    void SetParamStart(f32 value) { p_start = value; }
    void SetParamEnd(f32 value) { p_end = value; }
    void SetStart(u32 value) { start = static_cast<s32>(value); }
    void SetDuration(u32 value) { duration = static_cast<s32>(value); }

    void SetLoop(bool loop) { m_Loop = loop; }
    bool GetLoop() const { return m_Loop; }
    void AddPoint(const Vec2f& point) { m_Points.push_back(point); }
    const std::vector<Vec2f>& GetPoints() const { return m_Points; }
    u32 GetEndTime() const { return m_EndTime; }
    bool IsStarted() const { return m_Started; }

    // The setter of a field number; one that does nothing for badvalue and unknown numbers.
    static FieldSetter SetterOf(int field);
    // The field's current value in the animator's units (degrees, 0 to 1 for alpha and colours).
    static f32 ReadField(const IWidget& widget, int field);

  private:
    // Progress of the run at the time; a run with no speed and no duration is at its end.
    f32 Progress(u32 time) const;
    // Below 0 gives 0; above 1 wraps when looping, else gives 1.
    f32 ClampProgress(f32 t) const;
    f32 UserValue(f32 t) const;
    void Apply(f32 amplitude);

    std::vector<Vec2f> m_Points;
    FieldSetter m_FieldSetter = nullptr;
    u32 m_EndTime = 0;
    bool m_Started = false;
    bool m_Loop = false;
};
} // namespace Zell
