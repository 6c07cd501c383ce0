/*
 * Draws a widget's picture on a grid of vertices that emitters push about in waves. Attach sizes
 * the arrays, maps the texture, builds the triangles and fixes the weights; Update then recomputes
 * positions and colours and draws. Emitters work in the widget's local coordinates, and only the
 * displaced point is converted to the screen. Each pass starts from the undisturbed grid, so
 * displacements do not pile up and emitters may be added between updates.
 */
#include "widgets/CDistortAnimator.h"

#include "core/ApplicationLookup.h"
#include "core/Geometry.h"
#include "graphics/CSpriteBase.h"
#include "widgets/CWidget.h"

#include <algorithm>
#include <cmath>

namespace Zell
{
namespace
{
constexpr f32 DEPTH = CSpriteBase::SPRITE_DEPTH;
constexpr s32 FILTER_TRUE = 0;
constexpr u8 MIN_DRAWN_ALPHA = 3;

// The picture the widget draws, or none.
ISprite* WidgetSprite(const IWidget* widget)
{
    const auto* concrete = dynamic_cast<const CWidget*>(widget);
    return concrete != nullptr ? concrete->GetSprite().get() : nullptr;
}

// Shifts the point along the line from the emitter by a cosine wave that travels outwards. With
// waveNumber 0.01, distance 100, frequency 2 and time 3000 the argument is (3 - 1) * 2 = 4. A
// weight of 0 pins the point, and a point exactly on the emitter stays put because Irrlicht leaves
// a zero vector unchanged when normalizing.
void Displace(irr::core::vector3df& point, const TDistortEmitter& emitter, u32 time, f32 weight)
{
    irr::core::vector3df d = point - irr::core::vector3df(emitter.x, emitter.y, emitter.z);
    const f32 phaseDistance = d.getLength() * emitter.waveNumber;
    const f32 argument = (static_cast<f32>(time) * 0.001f - phaseDistance) * emitter.frequency;
    f32 amplitude = std::cos(argument) * emitter.amplitude;
    // A falloff of 1 keeps the full amplitude at any distance. Otherwise it is scaled by falloff
    // over phaseDistance: falloff 2 at 4 halves it. The floor of 1 prevents a division by zero
    // close to the emitter.
    if (!FloatEquals(emitter.falloff, 1.0f))
        amplitude = emitter.falloff / std::max(phaseDistance, 1.0f) * amplitude;
    point += d.normalize() * amplitude * weight;
}
} // namespace

CDistortAnimator::CDistortAnimator(u32 rows, u32 columns) : m_Rows(rows), m_Columns(columns) {}

void CDistortAnimator::Attach(IWidget* widget)
{
    CAnimatorBase::Attach(widget);
    // Cell sizes and texture steps are divided by rows - 1 and columns - 1, so a single row or
    // column would divide by zero.
    if (widget == nullptr || m_Rows < 2 || m_Columns < 2)
        return;
    // Multiplied in 64 bits, since 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    const u64 count = static_cast<u64>(m_Rows) * m_Columns;
    if (count > MAX_VERTICES)
    {
        LogErrorLine("Distortion grid too large: " + std::to_string(m_Rows) + " x " + std::to_string(m_Columns));
        return;
    }
    const irr::video::SColor none(0);
    m_Vertices.assign(count, Vertex(0, 0, 0, 0, 0, 0, none, 0, 0, 0, 0));
    m_Weights.assign(count, 0.0f);
    MapTexture();
    BuildIndices();
    // The weights are still 0 here, so emitters move nothing and the loop below tests undisturbed
    // positions. Vertices outside the widget's screen area keep weight 0 and never move.
    RecomputeGrid(0);
    for (std::size_t i = 0; i < m_Vertices.size(); ++i)
    {
        const irr::core::vector3df& position = m_Vertices[i].Pos;
        m_Weights[i] = widget->InScreenArea(position.X, position.Y, false) ? 1.0f : 0.0f;
    }
}

void CDistortAnimator::MapTexture()
{
    // Without such a sprite the texture coordinates keep the zeros set in Attach.
    const auto* sprite = dynamic_cast<const CSpriteBase*>(WidgetSprite(m_Widget));
    if (sprite == nullptr)
        return;
    const TUvRect& uv = sprite->GetUvRect();
    // Dividing by the last index puts the outer vertices on the picture's edges: three columns get
    // u, u + width / 2 and u + width.
    const f32 lastColumn = static_cast<f32>(m_Columns - 1);
    const f32 lastRow = static_cast<f32>(m_Rows - 1);
    for (u32 i = 0; i < m_Rows; ++i)
        for (u32 k = 0; k < m_Columns; ++k)
            m_Vertices[i * m_Columns + k].TCoords.set(uv.u + uv.width * static_cast<f32>(k) / lastColumn,
                                                      uv.v + uv.height * static_cast<f32>(i) / lastRow);
}

void CDistortAnimator::BuildIndices()
{
    m_Indices.clear();
    m_Indices.reserve(static_cast<std::size_t>(m_Columns - 1) * (m_Rows - 1) * 6);
    // Each cell gives two triangles that share the diagonal from top right to bottom left. In a 3
    // x 3 grid the first cell yields 1, 3, 0 and 1, 4, 3, and the four cells make 24 indices.
    for (u32 j = 0; j + 1 < m_Rows; ++j)
        for (u32 k = 0; k + 1 < m_Columns; ++k)
        {
            const auto topLeft = static_cast<u16>(j * m_Columns + k);
            const auto topRight = static_cast<u16>(topLeft + 1);
            const auto bottomLeft = static_cast<u16>(topLeft + m_Columns);
            const auto bottomRight = static_cast<u16>(bottomLeft + 1);
            m_Indices.insert(m_Indices.end(), {topRight, bottomLeft, topLeft, topRight, bottomRight, bottomLeft});
        }
}

void CDistortAnimator::RecomputeGrid(u32 time)
{
    // There is one cell fewer than there are vertices in a row: a width of 100 with 5 columns
    // gives cells of 25.
    const f32 cellWidth = m_Widget->GetWidth() / static_cast<f32>(m_Columns - 1);
    const f32 cellHeight = m_Widget->GetHeight() / static_cast<f32>(m_Rows - 1);
    const TColor_t rgb = m_Widget->GetColor();
    const irr::video::SColor colour(m_Widget->GetAlpha(), rgb.Red, rgb.Green, rgb.Blue);
    for (u32 i = 0; i < m_Rows; ++i)
        for (u32 k = 0; k < m_Columns; ++k)
        {
            const std::size_t index = static_cast<std::size_t>(i) * m_Columns + k;
            irr::core::vector3df point(cellWidth * static_cast<f32>(k), cellHeight * static_cast<f32>(i), DEPTH);
            for (const TDistortEmitter& emitter : m_Emitters)
                Displace(point, emitter, time, m_Weights[index]);
            const Vec2f screen = m_Widget->PointLocalToScreen(point.X, point.Y);
            m_Vertices[index].Pos.set(screen.x, screen.y, DEPTH);
            m_Vertices[index].Color = colour;
        }
}

bool CDistortAnimator::Update(u32 time)
{
    // A hidden or nearly transparent widget skips the recomputation as well as the drawing;
    // positions depend on the time passed in, not on the previous pass, so nothing has to be
    // caught up.
    if (m_Widget != nullptr && HasGrid() && m_Widget->GetVisible() && m_Widget->GetAlpha() >= MIN_DRAWN_ALPHA)
    {
        RecomputeGrid(time);
        ISprite* sprite = WidgetSprite(m_Widget);
        if (sprite != nullptr && sprite->IsValid())
            sprite->DrawVertices(m_Vertices.data(), static_cast<u32>(m_Vertices.size()), m_Indices.data(),
                                 (m_Columns - 1) * (m_Rows - 1) * 2);
    }
    // The result rests on duration alone, whether or not anything was drawn.
    return duration == 0;
}

void CDistortAnimator::AddEmitter(f32 x, f32 y, f32 frequency, f32 amplitude, f32 falloff, f32 waveNumber)
{
    // The emitter gets the same depth as the grid points, so the displacement stays within the
    // widget's plane.
    m_Emitters.push_back({x, y, DEPTH, frequency, amplitude, falloff, waveNumber});
}

std::shared_ptr<CDistortAnimator> AddDistortAnimator(IWidget* widget, u32 rows, u32 columns)
{
    if (widget == nullptr)
        return nullptr;
    auto animator = std::make_shared<CDistortAnimator>(rows, columns);
    widget->AddRenderAnimator(animator);
    widget->tex_filter = FILTER_TRUE;
    widget->i_tex_filter = false;
    return animator;
}
} // namespace Zell
