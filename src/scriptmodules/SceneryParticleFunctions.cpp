/*
 * Registers two script functions that start particles. AddParticleAnimator reads its arguments by
 * keyword into a TParticleAnimatorArgs, while AddParticles takes them by position. Both turn
 * script handles into engine pointers first, so an object of the wrong class raises a type error
 * before the engine is called.
 */
#include "scriptmodules/SceneryParticleFunctions.h"

#include "scenes/CBaseScene.h"
#include "scriptmodules/CSceneHandle.h"
#include "scriptmodules/CWidgetHandle.h"
#include "scriptmodules/ScriptArguments.h"
#include "widgets/CParticleAnimatorNew.h"
#include "widgets/CParticleAnimator_Old.h"
#include "widgets/CWidget.h"

#include <boost/python.hpp>
#include <boost/python/raw_function.hpp>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
constexpr const char* FUNCTION = "AddParticleAnimator";

// AddParticleAnimator(widget=, path=, emitter=, loop=): keyword arguments only.
bp::object AddParticleAnimatorFromKeywords(const bp::tuple& arguments, const bp::dict& keywords)
{
    // raw_function lets positional arguments through, so they are refused here instead of being
    // silently dropped.
    if (bp::len(arguments) != 0)
        RaiseTypeError("AddParticleAnimator takes keyword arguments only");
    TParticleAnimatorArgs args;
    // get answers None for a missing key, so widget=None and no widget= both give a null pointer.
    args.widget = HandleTarget<CWidgetHandle>(keywords.get("widget"),
                                              "AddParticleAnimator: widget= takes a scenery.CWidget or None");
    // A keyword left out stays empty, which keeps loop=False distinct from no loop= at all.
    args.path = Keyword<std::string>(keywords, FUNCTION, "path");
    args.emitter = Keyword<std::string>(keywords, FUNCTION, "emitter");
    args.loop = Keyword<bool>(keywords, FUNCTION, "loop");
    CParticleAnimator_Old::AddParticleAnimator(args);
    return bp::object();
}

void AddParticles(const bp::object& scene, const bp::object& widget, const std::string& groupName, f32 x, f32 y,
                  u32 startMs, u32 durationMs, bool renderBefore, u32 prewarmMs)
{
    CBaseScene* engineScene = HandleTarget<CSceneHandle>(scene, "AddParticles takes a scenery.CScene or None");
    CWidget* engineWidget = HandleTarget<CWidgetHandle>(widget, "AddParticles takes a scenery.CWidget or None");
    CParticleAnimatorNew::AddParticles(engineScene, engineWidget, groupName, x, y, startMs, durationMs, renderBefore,
                                       prewarmMs);
}
} // namespace

void BindAddParticleAnimator()
{
    // raw_function passes the call's tuple and dict on unconverted, as the keyword lookup needs.
    bp::def("AddParticleAnimator", bp::raw_function(&AddParticleAnimatorFromKeywords));
}

void BindAddParticles()
{
    bp::def("AddParticles", &AddParticles);
}
} // namespace Zell::Scripting
