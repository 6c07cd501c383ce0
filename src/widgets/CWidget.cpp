/*
 * Implements the basic scene-graph widget: a node with a picture, a local transform, animators and
 * a list of children drawn over it. Geometry setters mark the transform stale here and in all
 * descendants; the matrix, its inverse and the screen corners are computed together when next
 * asked for. Draw and UpdateAnimators go from parent to child in list order, so later entries are
 * drawn on top. Child lists hold plain pointers; children made by Read are owned by the scene's
 * widget tree or, without one, by this widget. Animators added or cleared during a run are parked
 * in side lists.
 */
#include "widgets/CWidget.h"

#include "core/ApplicationLookup.h"
#include "core/IApplication.h"
#include "graphics/CSpriteBase.h"
#include "graphics/CSpriteStandalone.h"
#include "graphics/SpriteCreation.h"
#include "scripting/CScriptEngine.h"
#include "sound/SoundTick.h"
#include "storage/CStorageSet.h"
#include "widgets/CVideoPlayerAnimator.h"
#include "widgets/CWidgetTree.h"
#include "widgets/IWidgetAnimator.h"

#include <algorithm>
#include <boost/python/errors.hpp>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace Zell
{
namespace
{
constexpr f32 ROTATION_THRESHOLD = 0.0001f;
constexpr f32 SINGULAR_DETERMINANT = 0.00001f;
constexpr f32 BYTE_TO_FRACTION = 0.003921569f;
constexpr f32 DEGREES_TO_RADIANS = 0.017453292f;
constexpr f32 RADIANS_TO_DEGREES = 57.295784f;
constexpr u8 MIN_DRAWN_ALPHA = 3;
// GetAlpha loses one step per inheriting level, so opaque widgets give 255, 254, 253 down the
// tree; with this limit two such levels still count as opaque.
constexpr u8 ALPHA_TEST_FROM = 253;
constexpr int BLEND_DISABLE = 3;
constexpr int BLEND_ALPHA_TEST = 4;
constexpr s32 FILTER_TRUE = 0;
constexpr s32 FILTER_AUTO = 2;
constexpr s32 TEXTURE_FORMAT_JPG24 = 0;
constexpr int DISTORT_ANIMATOR = 4;
constexpr int TEXTURE_SEQUENCER = 5;

// Sets the flag for a run and gives back the value it had, also when the run throws; the outermost
// run then releases the animators cleared while it ran.
class TUpdatingScope
{
  public:
    TUpdatingScope(bool& flag, CWidget::AnimatorList& cleared) : m_Flag(flag), m_Previous(flag), m_Cleared(cleared)
    {
        // The old value was saved in the initializer list, so a nested run on the same widget
        // restores true and leaves the release of cleared animators to the outer run.
        m_Flag = true;
    }
    TUpdatingScope(const TUpdatingScope&) = delete;
    TUpdatingScope& operator=(const TUpdatingScope&) = delete;
    ~TUpdatingScope()
    {
        m_Flag = m_Previous;
        if (!m_Previous && !m_Cleared.empty())
            m_Cleared.clear();
    }

  private:
    bool& m_Flag;
    bool m_Previous;
    CWidget::AnimatorList& m_Cleared;
};

TMatrix3 Translation(f32 x, f32 y)
{
    // A fresh TMatrix3 is the identity. Points are row vectors here, so the offset sits in the
    // third row, elements 6 and 7.
    TMatrix3 m;
    m.m[6] = x;
    m.m[7] = y;
    return m;
}

TMatrix3 Scaling(const Vec2f& scale)
{
    TMatrix3 m;
    m.m[0] = scale.x;
    m.m[4] = scale.y;
    return m;
}

// target := target x translation, skipped for (0, 0).
void Translate(TMatrix3& target, f32 x, f32 y)
{
    if (x != 0.0f || y != 0.0f)
        MultiplyMatrix3(Translation(x, y), target);
}

Vec2f MapPoint(const TMatrix3& m, f32 x, f32 y)
{
    // With scale 2 and offset (100, 50), the point (10, 0) maps to (10 * 2 + 100, 0 + 50) = (120,
    // 50).
    return Vec2f(x * m.m[0] + y * m.m[3] + m.m[6], x * m.m[1] + y * m.m[4] + m.m[7]);
}

// The identity when the determinant, expanded along the first row, is too close to zero.
TMatrix3 Invert(const TMatrix3& matrix)
{
    const f32* m = matrix.m;
    const f32 c0 = m[4] * m[8] - m[5] * m[7];
    const f32 c1 = m[3] * m[8] - m[5] * m[6];
    const f32 c2 = m[3] * m[7] - m[4] * m[6];
    const f32 determinant = m[0] * c0 - m[1] * c1 + m[2] * c2;
    TMatrix3 inverse;
    // A uniform scale of 0.003 has the determinant 0.000009 and already counts as singular.
    // Returning the identity avoids a division that would blow up the coordinates.
    if (determinant >= -SINGULAR_DETERMINANT && determinant <= SINGULAR_DETERMINANT)
        return inverse;
    // The transposed cofactors, row by row. For scale 2 and offset (100, 50) the determinant is 4,
    // element 0 becomes 0.5 and element 6 becomes -200 / 4 = -50, which takes x 120 back to 10.
    const f32 adjugate[9] = {c0,  m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
                             -c1, m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
                             c2,  m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
    for (int i = 0; i < 9; ++i)
        inverse.m[i] = adjugate[i] / determinant;
    return inverse;
}

u32 PackColour(u8 alpha, const TColor_t& colour)
{
    // Alpha goes in the top byte: alpha 255 with red 255, green 128 and blue 0 gives 0xFFFF8000.
    return static_cast<u32>(alpha) << 24 | static_cast<u32>(colour.Red) << 16 | static_cast<u32>(colour.Green) << 8 |
           colour.Blue;
}

Vec2f MousePosition()
{
    return g_Application != nullptr ? g_Application->GetMousePosition() : Vec2f();
}

// Runs a script handler with the scene's instance; a script error is reported under the context.
bool CallHandler(CScriptHandler& handler, const IScene* scene, const char* context)
{
    if (!handler.IsValid() || scene == nullptr)
        return false;
    try
    {
        return handler.CallForBool(scene->GetScriptInstance());
    }
    catch (const boost::python::error_already_set&)
    {
        CScriptEngine::ReportScriptError(context);
        return false;
    }
}

// The first animator of the storage, in identifier order, with that name.
std::shared_ptr<IWidgetAnimator> FindAnimatorByName(const IScene::AnimatorStorage& storage, const std::string& name)
{
    for (const auto& [guid, animator] : storage.GetMap())
        if (animator && animator->GetName() == name)
            return animator;
    return nullptr;
}

// Moves the widget to the end or the front of the list that holds it.
template <typename List> void MoveInList(List& list, const IWidget* widget, bool toFront)
{
    const auto found = std::find(list.begin(), list.end(), widget);
    if (found == list.end())
        return;
    // The end of the list is the front of the picture, because later entries are drawn later.
    // Splicing relinks the node without copying it, so iterators to the list's elements stay
    // valid.
    list.splice(toFront ? list.end() : list.begin(), list, found);
}

// Runs the list's animators that pass the filter; false from Update takes one out, after which
// removed runs. A clear of the list from inside an update ends the run.
template <typename Filter, typename Removed>
void RunAnimatorList(CWidget::AnimatorList& list, const u32& clears, u32 time, Filter filter, Removed removed)
{
    // The counter is compared after each call that can run foreign code. Once it has changed, the
    // iterator may point to an erased node or into the list of cleared animators, so the run must
    // not touch it again.
    const u32 clearsAtStart = clears;
    for (auto it = list.begin(); it != list.end();)
    {
        IWidgetAnimator& animator = **it;
        if (!filter(animator))
        {
            ++it;
            continue;
        }
        // Not held by a copy of its pointer: a clear during the run keeps what it removes until the
        // run ends, so the animator outlives its own Update.
        const bool running = animator.Update(time);
        if (clears != clearsAtStart)
            return;
        if (running)
        {
            ++it;
            continue;
        }
        // Erased before the callback runs, so that the callback sees the list without the finished
        // animator and can tell whether it was the last.
        it = list.erase(it);
        removed();
        if (clears != clearsAtStart)
            return;
    }
}

// Calls the function on each child; a child that leaves the list meanwhile does not end the walk.
template <typename Function> void ForEachChild(const IWidget::ChildList& children, Function function)
{
    for (auto it = children.begin(); it != children.end();)
    {
        IWidget* child = *it;
        // The step is taken before the call, because removing the current child from the list
        // would invalidate an iterator still standing on it.
        ++it;
        function(*child);
    }
}
} // namespace

CWidget::CWidget(IWidget* parent, IScene* scene, const std::string& subclassText) : m_Scene(scene)
{
    subclass = subclassText;
    scale = Vec2f(1.0f, 1.0f);
    blend = 0;
    // Comes last, when the scene and the default scale are in place. The parent calls SetParent on
    // this object while a derived class is not yet constructed, so the CWidget version runs.
    if (parent != nullptr)
        parent->AddChild(this);
}

CWidget::~CWidget()
{
    for (AnimatorList* list : {&m_Animators, &m_PendingAnimators, &m_RenderAnimators, &m_PendingRenderAnimators})
        for (const auto& animator : *list)
            animator->Detach();
}

void CWidget::Read(const pugi::xml_node& element)
{
    Generated::MWidget::Read(element);
    // A scale this close to zero, as in an element that gives none or zeros, would collapse the
    // widget to a point and make its matrix singular.
    if (scale.Length() < 0.001f)
        scale = Vec2f(1.0f, 1.0f);
    SetBlend(blend);
    SetImage(img);
    SetRollImage(rollimg);
    // Music streams on while large widget files load.
    SoundTick();
    Internal::CWidgetTree* tree = GetTree();
    for (const pugi::xml_node& childElement : element.children("Widget"))
    {
        if (g_Application == nullptr)
            break;
        // Made without a parent, so that the constructor does not add it to the child list;
        // AddChild does that once, further down.
        std::unique_ptr<IWidget> made =
            g_Application->CreateWidget(m_Scene, nullptr, childElement.attribute("subclass").as_string());
        if (!made)
            continue;
        IWidget* child = made.get();
        // Ownership goes to the scene's tree if there is one and otherwise to this widget. The raw
        // pointer taken above stays valid, since moving a unique_ptr does not move the object.
        if (tree != nullptr)
            tree->Adopt(std::move(made));
        else
            m_OwnedChildren.push_back(std::move(made));
        // Read before it is added, so the tree registers a child whose fields and own children are
        // already filled in. Grandchildren are therefore registered before their parent.
        child->Read(childElement);
        AddChild(child);
    }
    // The generated Read writes position, size and scale straight into the fields, past the
    // setters that mark the matrix stale.
    InvalidateMatrix();
}

Internal::CWidgetTree* CWidget::GetTree() const
{
    return m_Scene != nullptr ? m_Scene->GetWidgetTree() : nullptr;
}

u32 CWidget::GetSceneTime() const
{
    return m_Scene != nullptr ? m_Scene->GetTime() : 0;
}

u32 CWidget::SetRenderAfterUiTimer(u32 ms)
{
    // With scene time 5000 and 200 ms the deadline is 5200, and Draw puts the widget off for every
    // non-zero time up to and including 5200.
    m_RenderAfterUiDeadline = GetSceneTime() + ms;
    return m_RenderAfterUiDeadline;
}

std::shared_ptr<ISprite> CWidget::MakeSprite(const std::shared_ptr<CTextureInfo>& info) const
{
    return CreateStandaloneSprite(*info);
}

void CWidget::SetImage(const TTextureGuid& texture)
{
    img = texture;
    if (texture.IsNull())
    {
        m_Sprite.reset();
        return;
    }
    std::shared_ptr<CTextureInfo> info = GetTextureInfo(texture);
    // An unknown texture leaves the previous sprite and texture info in use, although the new
    // identifier is already stored.
    if (!info)
        return;
    m_ImageInfo = std::move(info);
    m_Sprite = MakeSprite(m_ImageInfo);
    if (m_Sprite && m_ImageInfo->format == TEXTURE_FORMAT_JPG24)
        m_Sprite->SetBlendMode(BLEND_DISABLE);
}

void CWidget::SetRollImage(const TTextureGuid& texture)
{
    rollimg = texture;
    if (texture.IsNull() || g_Application == nullptr)
        return;
    std::shared_ptr<CTextureInfo> info;
    if (!g_Application->GetStorages().GetTextures().Find(texture, info) || !info)
        return;
    // Replaced only after the lookup succeeded, so the info and the sprite made from it change
    // together.
    m_RollImageInfo = std::move(info);
    m_RollSprite = MakeSprite(m_RollImageInfo);
}

std::shared_ptr<CTextureInfo> CWidget::GetTextureInfo(const TTextureGuid& texture) const
{
    std::shared_ptr<CTextureInfo> info;
    if (g_Application != nullptr)
        g_Application->GetStorages().GetTextures().Find(texture, info);
    return info;
}

// Compiles the non-empty click, enter and leave sources in the scene's script class. The function
// names are built from the uid, so the uid and the sources must have been read first.
void CWidget::BindScriptHandlers()
{
    if (m_Scene == nullptr)
        return;
    const struct
    {
        const std::string& source;
        const char* prefix;
        CScriptHandler& handler;
    } handlers[] = {{s_click, "WIDGETCLICK_", m_ClickHandler},
                    {s_enter, "WIDGETENTER_", m_EnterHandler},
                    {s_leave, "WIDGETLEAVE_", m_LeaveHandler}};
    for (const auto& entry : handlers)
        if (!entry.source.empty())
            entry.handler.Compile(uid.ToPrefixedName(entry.prefix), m_Scene->GetScriptClass(), entry.source);
}

// Tells whether hover effects are held back: a yes/no box or a base-scene dialog silences widgets
// of other scenes but not its own, and an active drag silences all. Draw uses it for the hover
// picture and the cursor, but not for reporting the hovered widget.
bool CWidget::IsRolloverSuppressed() const
{
    if (g_Application == nullptr)
        return false;
    const IScene* popup = g_Application->GetLayerScene(EApplicationSceneLayer::POPUPS);
    if (popup != nullptr && popup->IsYesNoBox() && popup != m_Scene)
        return true;
    const IScene* dialog = g_Application->GetLayerScene(EApplicationSceneLayer::DIALOG);
    if (dialog != nullptr && dialog->IsBaseScene() && dialog != m_Scene)
        return true;
    return g_Application->IsDragDropActive();
}

bool CWidget::IsFilterOn() const
{
    // A scaled application filters every picture, whatever the widget asks for.
    if (g_Application != nullptr && g_Application->IsScaled())
        return true;
    if (tex_filter == FILTER_AUTO)
    {
        const bool fullscreen = g_Application != nullptr && g_Application->IsFullscreen();
        // In automatic mode filtering is on when pixels may fall between screen positions: in full
        // screen, under a moving, turning or scaling animator here or on an ancestor, or with a
        // fixed scale or rotation.
        return fullscreen || IsAnimated() || !FloatEquals(scale.x, 1.0f) || !FloatEquals(scale.y, 1.0f) ||
               !FloatEquals(angle.GetRadians(), 0.0f);
    }
    return tex_filter == FILTER_TRUE;
}

void CWidget::DrawPicture(ISprite& picture, u8 alpha, u32 sceneTime)
{
    const irr::video::SColor colour(PackColour(alpha, rgba));
    // The parent's value overwrites the widget's own field on each draw. Draw handles the parent
    // first, so a setting can pass down several levels in one pass.
    if (m_Parent != nullptr && i_tex_filter)
        tex_filter = m_Parent->tex_filter;
    picture.SetBilinearFilter(IsFilterOn());
    DrawBackground();
    // Alpha 253 and above switches to the alpha test, while 252 keeps the widget's own blend mode.
    // A widget with blending disabled keeps that at any alpha.
    picture.SetBlendMode(alpha >= ALPHA_TEST_FROM && blend != BLEND_DISABLE ? BLEND_ALPHA_TEST : blend);
    // The widget's own quad is left out while such an animator is present. The check comes after
    // the background and the sprite settings, which still apply in that case.
    if (HasDistortAnimator() || HasStartedSequencer(sceneTime))
        return;
    irr::core::vector3df corners[4];
    // The corners are read without a refresh; Draw has called GetTransform before coming here.
    for (std::size_t i = 0; i < 4; ++i)
        corners[i].set(m_ScreenCorners[i].x, m_ScreenCorners[i].y, CSpriteBase::SPRITE_DEPTH);
    picture.DrawQuad(colour, corners);
}

// Draws the widget and then its children. The order is fixed: transform, render animators of the
// first pass, picture, foreground, render animators of the second pass, cursor and hover report,
// children.
void CWidget::Draw(u32 time)
{
    // A time of 0 draws at once whatever the deadline or flag says. The same time is handed to the
    // children, so a subtree drawn with 0 is not queued again piece by piece.
    if (time != 0 && (m_RenderAfterUiDeadline >= time || m_RenderAfterUi))
    {
        if (g_Application != nullptr && m_Scene != nullptr)
            g_Application->QueueDrawAfterUi(MakeWidgetRef(this));
        return;
    }
    // Called for its side effect: it brings the screen corners and the screen area up to date for
    // the steps below.
    GetTransform();
    const Vec2f mouse = MousePosition();
    const bool hovered = InScreenArea(mouse.x, mouse.y, false);
    const bool clickable = GetClickable();
    const bool visible = GetVisible();
    const u8 alpha = GetAlpha();
    const bool drawnHovered = hovered && !IsRolloverSuppressed();
    // Held for the draw: a hook may set another picture.
    const std::shared_ptr<ISprite> picture = drawnHovered && m_RollSprite ? m_RollSprite : m_Sprite;
    const u32 sceneTime = GetSceneTime();

    // Render animators also run when the widget is hidden or nearly transparent, so their time
    // goes on and finished ones are still removed.
    RunRenderAnimators(1, sceneTime);
    // Alpha 0 to 2 skips only the picture and the foreground. Children are still visited and may
    // be opaque if they do not inherit alpha.
    if (visible && alpha >= MIN_DRAWN_ALPHA)
    {
        if (picture)
            DrawPicture(*picture, alpha, sceneTime);
        DrawForeground();
    }
    RunRenderAnimators(0, sceneTime);

    // The name "care" needs no hover, only a clickable widget. Since children are drawn after this
    // line, the cursor set by the last matching widget in drawing order remains.
    if (g_Application != nullptr && (drawnHovered || cursor == "care") && !cursor.empty() && clickable)
        g_Application->SetCurrentCursorName(cursor);
    // Ends the walk for the whole subtree, which is how a hidden parent hides children whose own
    // flag is still on.
    if (!visible)
        return;
    if (hovered && clickable && !ignoremmov && g_Application != nullptr && m_Scene != nullptr &&
        m_Scene->IsBaseScene() && m_Scene->GetSceneType() != SceneType::TUTORIAL)
        g_Application->SetHoverWidget(MakeWidgetRef(this));
    ForEachChild(m_Children, [time](IWidget& child) { child.Draw(time); });
}

void CWidget::AddChild(IWidget* child)
{
    if (child == nullptr)
        return;
    // Stores the pointer without taking ownership. The parent link is set before the tree
    // registers the child, so registration sees it in its final place.
    m_Children.push_back(child);
    child->SetParent(this);
    if (Internal::CWidgetTree* tree = GetTree())
        tree->Register(child);
}

void CWidget::RemoveChild(IWidget* child)
{
    const auto found = std::find(m_Children.begin(), m_Children.end(), child);
    if (found == m_Children.end())
        return;
    // Unregistered while the parent link and the list entry still exist. The child is only
    // unlinked, not destroyed, and a pointer that is not in the list is ignored before this point.
    if (Internal::CWidgetTree* tree = GetTree())
        tree->Unregister(child);
    m_Children.erase(found);
    child->SetParent(nullptr);
}

bool CWidget::HasChild(const IWidget* child) const
{
    return std::find(m_Children.begin(), m_Children.end(), child) != m_Children.end();
}

void CWidget::BringToFront()
{
    // The parent's list is a CWidget member, hence the cast; under another kind of parent the
    // order stays as it is. A widget without a parent is moved in the tree's top-level list
    // instead.
    if (CWidget* parent = dynamic_cast<CWidget*>(m_Parent))
        MoveInList(parent->m_Children, this, true);
    else if (m_Parent == nullptr)
        if (Internal::CWidgetTree* tree = GetTree())
            MoveInList(tree->GetTopLevel(), this, true);
}

void CWidget::SendToBack()
{
    if (CWidget* parent = dynamic_cast<CWidget*>(m_Parent))
        MoveInList(parent->m_Children, this, false);
    else if (m_Parent == nullptr)
        if (Internal::CWidgetTree* tree = GetTree())
            MoveInList(tree->GetTopLevel(), this, false);
}

IWidget* CWidget::GetParent() const
{
    return m_Parent;
}

IScene* CWidget::GetScene() const
{
    return m_Scene;
}

void CWidget::SetParent(IWidget* parent)
{
    m_Parent = parent;
    InvalidateMatrix();
}

// Rebuilds everything derived from the geometry: first the local matrix, then the parent's or the
// scene origin's share, then screen area, corners and inverse. The results are cached, so code
// that changes position, size, scale, pivot, angle or area must call InvalidateMatrix.
void CWidget::ComputeTransform() const
{
    TMatrix3 m;
    const bool scaled = scale.x != 1.0f || scale.y != 1.0f;
    const bool rotated = std::fabs(angle.GetRadians()) > ROTATION_THRESHOLD;
    if (rotated || scaled)
    {
        // The pivot is moved to the origin, so rotation and scale leave it in place. With pivot
        // (50, 50), position (100, 100) and scale 2, the local point (0, 0) goes to (-50, -50),
        // then (-100, -100), then (50, 50), while the pivot itself lands on (150, 150).
        Translate(m, -pivot.x, -pivot.y);
        if (rotated)
            MultiplyMatrix3(MakeRotationMatrix(angle), m);
        if (scaled)
            MultiplyMatrix3(Scaling(scale), m);
        Translate(m, pivot.x + xy.x, pivot.y + xy.y);
    }
    else
    {
        // Without rotation or scale the two pivot shifts would cancel out, so the position alone
        // is enough.
        Translate(m, xy.x, xy.y);
    }
    if (m_Parent != nullptr)
    {
        // Asking the parent computes its matrix first if that is stale, and so on up to the root.
        // The scene origin is added only at the root, otherwise each level would add it again.
        MultiplyMatrix3(m_Parent->GetTransform(), m);
    }
    else if (m_Scene != nullptr && m_Scene->IsBaseScene())
    {
        const Vec2f origin = m_Scene->GetOrigin();
        Translate(m, origin.x, origin.y);
    }

    m_ScreenArea.resize(area.size());
    for (std::size_t i = 0; i < area.size(); ++i)
        m_ScreenArea[i] = MapPoint(m, area[i].x, area[i].y);
    const f32 w = size.x;
    const f32 h = size.y;
    // In order around the quad, as the polygon test needs: top left, top right, bottom right,
    // bottom left before any rotation.
    m_ScreenCorners = {MapPoint(m, 0, 0), MapPoint(m, w, 0), MapPoint(m, w, h), MapPoint(m, 0, h)};
    m_World = m;
    m_TransformValid = true;
    m_Inverse = Invert(m);
}

const TMatrix3& CWidget::GetTransform() const
{
    if (!m_TransformValid)
        ComputeTransform();
    return m_World;
}

TMatrix3 CWidget::GetTransformMatrix() const
{
    return GetTransform();
}

const TMatrix3& CWidget::GetInverseTransform() const
{
    GetTransform();
    return m_Inverse;
}

void CWidget::SetRotation(f32 radians)
{
    angle.SetRadians(radians);
    InvalidateMatrix();
}

f32 CWidget::GetRotation() const
{
    return angle.GetRadians();
}

f32 CWidget::GetRotation360() const
{
    return TAngle::WrapAngle(angle.GetRadians());
}

void CWidget::SetWidth(f32 width)
{
    size.x = width;
    InvalidateMatrix();
}

f32 CWidget::GetWidth() const
{
    return size.x;
}

TRect CWidget::GetRect() const
{
    return TRect(xy.x, xy.y, size.x, size.y);
}

TRect CWidget::GetScreenBoundingBox() const
{
    GetTransform();
    // Starts as an empty box on the first corner and grows over the other three, so a rotated
    // widget gets the upright box around its tilted quad.
    TRect box(m_ScreenCorners[0].x, m_ScreenCorners[0].y, 0.0f, 0.0f);
    for (std::size_t i = 1; i < 4; ++i)
        box.ExtendTo(m_ScreenCorners[i]);
    return box;
}

IWidget::Corners CWidget::GetScreenCorners() const
{
    GetTransform();
    // Gives the corners row by row, with the bottom left before the bottom right, unlike the
    // cached order around the quad.
    return {m_ScreenCorners[0], m_ScreenCorners[1], m_ScreenCorners[3], m_ScreenCorners[2]};
}

void CWidget::SetHeight(f32 height)
{
    size.y = height;
    InvalidateMatrix();
}

f32 CWidget::GetHeight() const
{
    return size.y;
}

// Hands out the field itself. A write through the reference does not mark the matrix stale, so the
// caller has to call InvalidateMatrix afterwards.
Vec2f& CWidget::GetSizeRef()
{
    return size;
}

void CWidget::SetAlpha(u8 alpha)
{
    rgba.Alpha = alpha;
}

void CWidget::SetAlphaF(f32 alpha)
{
    SetAlpha(LowByteOfScaled(alpha));
}

u8 CWidget::GetAlpha() const
{
    // Shifting by 8 divides by 256 and not 255, so full values shrink a little: 255 * 255 = 65025
    // gives 254. An own alpha of 128 under a parent of 128 gives 16384 >> 8 = 64.
    if (i_alpha && m_Parent != nullptr)
        return static_cast<u8>((static_cast<u32>(m_Parent->GetAlpha()) * rgba.Alpha) >> 8);
    return rgba.Alpha;
}

f32 CWidget::GetAlphaF() const
{
    return static_cast<f32>(GetAlpha()) * BYTE_TO_FRACTION;
}

void CWidget::SetColor(const TColor_t& colour)
{
    rgba = colour;
}

TColor_t CWidget::GetColor() const
{
    if (i_rgba && m_Parent != nullptr)
        return TColor_t::MultiplyColors(m_Parent->GetColor(), rgba);
    return rgba;
}

void CWidget::SetRed(u8 red)
{
    rgba.Red = red;
}

// The channel getters return the widget's own value, without the parent's colour that GetColor
// multiplies in.
u8 CWidget::GetRed() const
{
    return rgba.Red;
}

void CWidget::SetGreen(u8 green)
{
    rgba.Green = green;
}

u8 CWidget::GetGreen() const
{
    return rgba.Green;
}

void CWidget::SetBlue(u8 blue)
{
    rgba.Blue = blue;
}

u8 CWidget::GetBlue() const
{
    return rgba.Blue;
}

void CWidget::SetClickable(bool clickable)
{
    cli = clickable;
}

bool CWidget::GetClickable() const
{
    // One unclickable ancestor turns the widget off, as long as each level in between inherits the
    // setting.
    if (i_cli && m_Parent != nullptr)
        return cli && m_Parent->GetClickable();
    return cli;
}

void CWidget::SetPositionXY(f32 x, f32 y)
{
    xy.Set(x, y);
    InvalidateMatrix();
}

// Returns the widget's own flag and does not ask the parent.
bool CWidget::GetVisible() const
{
    return vis;
}

void CWidget::SetVisible(bool visible)
{
    vis = visible;
}

void CWidget::SetX(f32 x)
{
    xy.x = x;
    InvalidateMatrix();
}

void CWidget::SetY(f32 y)
{
    xy.y = y;
    InvalidateMatrix();
}

void CWidget::SetPosition(const Vec2f& position)
{
    xy = position;
    InvalidateMatrix();
}

Vec2f CWidget::GetPosition() const
{
    return xy;
}

f32 CWidget::GetX() const
{
    return xy.x;
}

f32 CWidget::GetY() const
{
    return xy.y;
}

void CWidget::SetScaleXY(f32 x, f32 y)
{
    scale.Set(x, y);
    InvalidateMatrix();
}

void CWidget::SetScaleX(f32 x)
{
    scale.x = x;
    InvalidateMatrix();
}

void CWidget::SetScaleY(f32 y)
{
    scale.y = y;
    InvalidateMatrix();
}

void CWidget::SetScale(const Vec2f& newScale)
{
    scale = newScale;
    InvalidateMatrix();
}

Vec2f CWidget::GetScale() const
{
    return scale;
}

f32 CWidget::GetScaleX() const
{
    return scale.x;
}

f32 CWidget::GetScaleY() const
{
    return scale.y;
}

void CWidget::SetPivotXY(f32 x, f32 y)
{
    pivot.Set(x, y);
    InvalidateMatrix();
}

Vec2f CWidget::GetScreenPos() const
{
    const TMatrix3& m = GetTransform();
    // The offset of the matrix is where the local point (0, 0) lands, so this equals the first
    // screen corner, with scale and rotation about the pivot included.
    return Vec2f(m.m[6], m.m[7]);
}

void CWidget::SetPivot(const Vec2f& newPivot)
{
    pivot = newPivot;
    InvalidateMatrix();
}

void CWidget::CenterPivot()
{
    // Taken from the size at the time of the call; a later change of size does not move the pivot.
    SetPivotXY(size.x / 2.0f, size.y / 2.0f);
}

Vec2f CWidget::GetPivot() const
{
    return pivot;
}

void CWidget::InvalidateMatrix()
{
    // Children are marked as well because their matrices contain this one. Nothing is computed
    // here, so several setters in a row cost only these walks.
    m_TransformValid = false;
    for (IWidget* child : m_Children)
        child->InvalidateMatrix();
}

void CWidget::UpdateAnimators(u32 time)
{
    const TUpdatingScope updating(m_UpdatingAnimators, m_ClearedAnimators);
    // Animators added during the previous run join now and get their first Update in this one. The
    // flag is already up, so further additions wait for the next run.
    m_Animators.splice(m_Animators.end(), m_PendingAnimators);
    RunAnimatorList(
        m_Animators, m_AnimatorClears, time, [](const IWidgetAnimator&) { return true; },
        [this]
        {
            // Runs only when the last animator ends by itself, not after a clear. The flag is
            // still up here, so an animator added by the hook goes to the pending list and starts
            // with the next update.
            if (m_Animators.empty())
                OnAnimationsFinished();
        });
    ForEachChild(m_Children, [time](IWidget& child) { child.UpdateAnimators(time); });
}

void CWidget::RunRenderAnimators(int pass, u32 time)
{
    const TUpdatingScope updating(m_UpdatingAnimators, m_ClearedAnimators);
    // Done in both passes, so an animator added during the first pass can still run in the second
    // pass of the same draw if it belongs there.
    m_RenderAnimators.splice(m_RenderAnimators.end(), m_PendingRenderAnimators);
    const bool before = pass == 1;
    RunAnimatorList(
        m_RenderAnimators, m_RenderAnimatorClears, time,
        [before](const IWidgetAnimator& animator) { return animator.IsRenderBefore() == before; },
        [] { LogLine("Particle animator deleted"); });
}

void CWidget::AddAnimator(const std::shared_ptr<IWidgetAnimator>& animator)
{
    if (!animator)
        return;
    // Attached before it is stored, so an exception from Attach leaves the lists unchanged. A push
    // into the active list during a run would let the new animator run at once, hence the pending
    // list.
    animator->Attach(this);
    (m_UpdatingAnimators ? m_PendingAnimators : m_Animators).push_back(animator);
    // The automatic choice is given up once an animator is added, and the end of that animator
    // does not bring it back.
    if (tex_filter == FILTER_AUTO)
        tex_filter = FILTER_TRUE;
}

void CWidget::AddRenderAnimator(const std::shared_ptr<IWidgetAnimator>& animator)
{
    if (!animator)
        return;
    animator->Attach(this);
    (m_UpdatingAnimators ? m_PendingRenderAnimators : m_RenderAnimators).push_back(animator);
}

void CWidget::AddCustomAnimator(const std::shared_ptr<IWidgetAnimator>& animator)
{
    if (animator)
        AddAnimator(animator->Clone());
}

// Looks up a pattern and attaches a clone, so the stored one is never bound to a widget. A missing
// storage, an unknown identifier and an empty entry are all logged with the given prefix and
// change nothing.
void CWidget::AddStoredAnimator(const IScene::AnimatorStorage* storage, const TAnimatorGuid& animator, const char* what)
{
    std::shared_ptr<IWidgetAnimator> stored;
    if (storage == nullptr || !storage->Find(animator, stored) || !stored)
    {
        LogErrorLine(what + animator.ToString());
        return;
    }
    AddAnimator(stored->Clone());
}

void CWidget::AddLocalAnimator(const TAnimatorGuid& animator)
{
    AddStoredAnimator(m_Scene != nullptr ? m_Scene->GetAnimatorStorage() : nullptr, animator,
                      "Local animator not found: ");
}

void CWidget::AddGlobalAnimator(const TAnimatorGuid& animator)
{
    AddStoredAnimator(g_Application != nullptr ? &g_Application->GetStorages().GetAnimators() : nullptr, animator,
                      "Global animator not found: ");
}

void CWidget::AddAnimatorById(const std::string& name)
{
    const IScene::AnimatorStorage* storage = m_Scene != nullptr ? m_Scene->GetAnimatorStorage() : nullptr;
    const std::shared_ptr<IWidgetAnimator> stored = storage != nullptr ? FindAnimatorByName(*storage, name) : nullptr;
    if (!stored)
    {
        LogErrorLine("AnimatorById(" + name + ") not found!");
        return;
    }
    AddAnimator(stored->Clone());
}

void CWidget::ClearAnimators()
{
    // Raised before anything is dropped; this tells a run in progress to stop when control returns
    // to it. The pending list is emptied too, or its animators would start with the next run.
    ++m_AnimatorClears;
    DropAnimators(m_PendingAnimators, m_PendingAnimators.begin(), m_PendingAnimators.end());
    DropAnimators(m_Animators, m_Animators.begin(), m_Animators.end());
}

void CWidget::ClearRenderAnimators()
{
    ++m_RenderAnimatorClears;
    DropAnimators(m_PendingRenderAnimators, m_PendingRenderAnimators.begin(), m_PendingRenderAnimators.end());
    DropAnimators(m_RenderAnimators, m_RenderAnimators.begin(), m_RenderAnimators.end());
}

void CWidget::ClearAnimatorsById(const std::string& name)
{
    // Raised even if no name matches, so a clear made from inside an update ends that run after
    // the current animator. The remaining ones get their turn in the next run.
    ++m_AnimatorClears;
    for (auto it = m_Animators.begin(); it != m_Animators.end();)
    {
        // Taken first, because dropping erases the node or moves it to another list.
        const auto next = std::next(it);
        if ((*it)->GetName() == name)
            DropAnimators(m_Animators, it, next);
        it = next;
    }
}

// Removes a range from a list. During a run the nodes are moved to the cleared list instead of
// being freed, since one of them may be the animator whose Update is on the stack; TUpdatingScope
// frees them when the outermost run ends.
void CWidget::DropAnimators(AnimatorList& list, AnimatorList::iterator first, AnimatorList::iterator last)
{
    if (m_UpdatingAnimators)
        m_ClearedAnimators.splice(m_ClearedAnimators.end(), list, first, last);
    else
        list.erase(first, last);
}

std::size_t CWidget::GetAnimatorCount() const
{
    return m_Animators.size();
}

std::size_t CWidget::GetRenderAnimatorCount() const
{
    return m_RenderAnimators.size();
}

// Collects which properties the active animators change, from their field numbers. Pending
// animators are not counted, and the loop stops early once all four flags are set.
TAnimatedFields CWidget::GetAnimatedFields() const
{
    TAnimatedFields fields;
    for (const auto& animator : m_Animators)
    {
        switch (animator->GetField())
        {
        case 1:
        case 2:
            fields.position = true;
            break;
        case 3:
            fields.angle = true;
            break;
        case 6:
        case 7:
        case 8:
            fields.scale = true;
            break;
        case 9:
            fields.alpha = true;
            break;
        default:
            break;
        }
        if (fields.position && fields.angle && fields.scale && fields.alpha)
            break;
    }
    return fields;
}

bool CWidget::IsAnimated() const
{
    const TAnimatedFields fields = GetAnimatedFields();
    // Alpha is left out because fading does not move any pixels. A moving ancestor counts, as it
    // carries this widget along.
    if (fields.position || fields.angle || fields.scale)
        return true;
    return m_Parent != nullptr && m_Parent->IsAnimated();
}

bool CWidget::HasDistortAnimator() const
{
    return std::any_of(m_RenderAnimators.begin(), m_RenderAnimators.end(),
                       [](const auto& animator) { return animator->GetAnimatorType() == DISTORT_ANIMATOR; });
}

bool CWidget::HasStartedSequencer(u32 time) const
{
    // A sequencer that has been added but whose start time lies ahead does not count, so the
    // normal picture shows until then.
    return std::any_of(m_RenderAnimators.begin(), m_RenderAnimators.end(),
                       [time](const auto& animator)
                       { return animator->GetAnimatorType() == TEXTURE_SEQUENCER && time >= animator->GetStart(); });
}

bool CWidget::InScreenRect(f32 x, f32 y, bool ignoreVisibility) const
{
    if (!ignoreVisibility && !GetVisible())
        return false;
    GetTransform();
    // Tests the transformed quad and not a box, so the answer also holds for a rotated widget.
    return IsPointInPolygon(Vec2f(x, y), m_ScreenCorners.data(), m_ScreenCorners.size());
}

bool CWidget::InScreenArea(f32 x, f32 y, bool ignoreVisibility) const
{
    if (!ignoreVisibility && !GetVisible())
        return false;
    GetTransform();
    // A widget with its own outline is tested against that outline alone; one without falls back
    // to its rectangle.
    if (!area.empty() && !m_ScreenArea.empty())
        return IsPointInPolygon(Vec2f(x, y), m_ScreenArea.data(), m_ScreenArea.size());
    return InScreenRect(x, y, ignoreVisibility);
}

// Finds the widget under the mouse that is drawn last: each later hit overwrites the result, so
// children win over parents and later siblings over earlier ones. Children are tried even when
// this widget is missed, since they may lie outside it. Without a hit the result stays as the
// caller set it.
void CWidget::HitTest(IWidget*& result, bool ignoreVisibility)
{
    const Vec2f mouse = MousePosition();
    if (GetClickable() && InScreenArea(mouse.x, mouse.y, ignoreVisibility))
        result = this;
    ForEachChild(m_Children, [&result, ignoreVisibility](IWidget& child) { child.HitTest(result, ignoreVisibility); });
}

bool CWidget::OnClick()
{
    bool result = false;
    // The call stands left of the ||, so each command runs even after an earlier one returned
    // true. The same order makes the compiled handler run in every case.
    for (const std::string& command : m_ClickCommands)
        result = CScriptEngine::CallScriptBool(command) || result;
    return CallHandler(m_ClickHandler, m_Scene, "Widget.Click") || result;
}

void CWidget::OnMouseEnter()
{
    CallHandler(m_EnterHandler, m_Scene, "Widget.Enter");
    if (m_Scene != nullptr)
        LogLine(m_Scene->_title + "." + id + ".OnMouseEnter");
}

void CWidget::OnMouseLeave()
{
    CallHandler(m_LeaveHandler, m_Scene, "Widget.Leave");
    if (m_Scene != nullptr)
        LogLine(m_Scene->_title + "." + id + ".OnMouseLeave");
}

std::string CWidget::GetCursor() const
{
    // The override wins while it is not empty; setting it to an empty string brings back the
    // widget's own cursor.
    return m_OverrideCursor.empty() ? cursor : m_OverrideCursor;
}

void CWidget::SetCursor(const std::string& name)
{
    cursor = name;
}

void CWidget::SetOverrideCursor(const std::string& name)
{
    m_OverrideCursor = name;
}

Vec2f CWidget::GetScreenCenter() const
{
    return LocalToScreen(Vec2f(size.x / 2.0f, size.y / 2.0f));
}

void CWidget::SetText(const std::string&, const std::string&) {}

std::string CWidget::GetText() const
{
    ThrowAbstractMethodCall();
}

Vec2f CWidget::PointLocalToScreen(f32 x, f32 y) const
{
    return MapPoint(GetTransform(), x, y);
}

Vec2f CWidget::LocalToScreen(const Vec2f& point) const
{
    return PointLocalToScreen(point.x, point.y);
}

Vec2f CWidget::ScreenToLocal(const Vec2f& point) const
{
    return PointScreenToLocal(point.x, point.y);
}

Vec2f CWidget::PointScreenToLocal(f32 x, f32 y) const
{
    // For a singular matrix the inverse is the identity, so the screen point comes back unchanged.
    return MapPoint(GetInverseTransform(), x, y);
}

void CWidget::SetRenderAfterUi(bool on)
{
    m_RenderAfterUi = on;
}

void CWidget::RemoveAllChildren()
{
    // RemoveChild erases the front entry each time, so the loop ends. It also unregisters each
    // child, but the objects stay with their owner.
    while (!m_Children.empty())
        RemoveChild(m_Children.front());
}

Vec2f CWidget::GetSize() const
{
    return size;
}

void CWidget::SetBlend(int mode)
{
    blend = mode;
}

std::string CWidget::GetId() const
{
    return id;
}

void CWidget::SetTextByUid(const std::string&, const std::string&, const std::string&) {}

void CWidget::SetAngle(f32 degrees)
{
    // Degrees are used only at this interface and radians are stored: 90 becomes about 1.5708.
    SetRotation(degrees * DEGREES_TO_RADIANS);
}

f32 CWidget::GetAngle() const
{
    return GetRotation() * RADIANS_TO_DEGREES;
}

f32 CWidget::GetAngle360() const
{
    return GetRotation360() * RADIANS_TO_DEGREES;
}

void CWidget::SetTexture(const std::string& texture)
{
    SetImage(TTextureGuid::FromString(texture));
}

std::array<Vec2f, 4> CWidget::GetRenderBox() const
{
    // Returns the corners as last computed, in order around the quad, without refreshing a stale
    // transform.
    return m_ScreenCorners;
}

void CWidget::PlayVideo(const std::string& name)
{
    // The name comes without folder and extension: "intro" becomes "video/intro.ogv". Adding the
    // animator attaches it, so the file is read during this call and an error in its headers is
    // thrown from here.
    AddRenderAnimator(std::make_shared<CVideoPlayerAnimator>(TResourcePath("video/" + name + ".ogv")));
}
} // namespace Zell
