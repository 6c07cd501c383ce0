#pragma once

#include "widgets/CAnimatorBase.h"

#include <S3DVertex.h>
#include <memory>
#include <vector>

namespace Zell
{
// A circular wave that spreads from a point of the widget.
struct TDistortEmitter
{
    f32 x = 0.0f;
    f32 y = 0.0f;
    f32 z = 500.0f;
    // Radians per second.
    f32 frequency = 0.0f;
    // Pixels.
    f32 amplitude = 0.0f;
    f32 falloff = 0.0f;
    // Radians per pixel.
    f32 waveNumber = 0.0f;
};

// Draws its widget's picture as a grid of rows x columns vertices moved by the waves of its emitters: water,
// heat shimmer and the like. It is a render animator; while it is attached the widget's own quad is not
// drawn. Only the vertices inside the widget's hit area at Attach move. Without a duration it runs until
// the widget removes it.
class CDistortAnimator : public CAnimatorBase
{
  public:
    using Vertex = irr::video::S3DVertex2TCoords;

    // A grid needs at least 2 rows and 2 columns, and at most 65,536 vertices: the indices are 16-bit.
    static constexpr u64 MAX_VERTICES = 65536;

    CDistortAnimator() = default;
    CDistortAnimator(u32 rows, u32 columns);

    // Sizes the grid, maps the sprite's texture rectangle onto it and fixes which vertices may move.
    void Attach(IWidget* widget) override;
    // Moves the grid and draws the picture through it while the widget is visible; false after the first
    // update when a duration is set.
    bool Update(u32 time) override;
    std::shared_ptr<IWidgetAnimator> Clone() const override { ThrowAbstractMethodCall(); }
    int GetAnimatorType() const override { return 4; }

    // Appends an emitter at (x, y) in widget space; it acts after the emitters added before it.
    void AddEmitter(f32 x, f32 y, f32 frequency, f32 amplitude, f32 falloff, f32 waveNumber);

    u32 GetRows() const { return m_Rows; }
    u32 GetColumns() const { return m_Columns; }
    const std::vector<Vertex>& GetVertices() const { return m_Vertices; }
    const std::vector<u16>& GetIndices() const { return m_Indices; }
    const std::vector<f32>& GetWeights() const { return m_Weights; }
    const std::vector<TDistortEmitter>& GetEmitters() const { return m_Emitters; }

  private:
    bool HasGrid() const { return !m_Vertices.empty(); }
    void BuildIndices();
    void MapTexture();
    // The grid at the scene time: every vertex moved by every emitter, then mapped to the screen.
    void RecomputeGrid(u32 time);

    u32 m_Rows = 0;
    u32 m_Columns = 0;
    std::vector<Vertex> m_Vertices;
    std::vector<u16> m_Indices;
    std::vector<TDistortEmitter> m_Emitters;
    std::vector<f32> m_Weights;
};

// The script's way to make one: a distortion animator of that grid added to the widget as a render
// animator, the widget's texture filter then set on and no longer inherited. Null without a widget.
std::shared_ptr<CDistortAnimator> AddDistortAnimator(IWidget* widget, u32 rows, u32 columns);
} // namespace Zell
