#pragma once

namespace SPK
{
class Group;

enum BlendingMode
{
    BLENDING_NONE = 0,
    BLENDING_ADD = 1,
    BLENDING_ALPHA = 2,
};

enum RenderingHint : unsigned int
{
    ALPHA_TEST = 1,
    DEPTH_TEST = 2,
    DEPTH_WRITE = 4,
};

// Draws the particles of a group. By default active, without blending, with depth test and depth
// write and without alpha test.
class Renderer
{
  public:
    virtual ~Renderer() = default;

    void setActive(bool active) { m_Active = active; }
    bool isActive() const { return m_Active; }
    void setBlending(BlendingMode blending) { m_Blending = blending; }
    BlendingMode getBlending() const { return m_Blending; }
    void enableRenderingHint(RenderingHint hint, bool enabled);
    bool isRenderingHintEnabled(RenderingHint hint) const { return (m_Hints & hint) != 0; }
    // The alpha below which the alpha test drops a pixel, 0 to 1.
    void setAlphaTestThreshold(float threshold) { m_AlphaTestThreshold = threshold; }
    float getAlphaTestThreshold() const { return m_AlphaTestThreshold; }

    virtual void render(const Group& group) = 0;

  protected:
    Renderer() = default;

  private:
    bool m_Active = true;
    BlendingMode m_Blending = BLENDING_NONE;
    unsigned int m_Hints = DEPTH_TEST | DEPTH_WRITE;
    float m_AlphaTestThreshold = 0.5f;
};
} // namespace SPK
