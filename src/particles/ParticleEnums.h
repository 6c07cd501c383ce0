/*
 * Ties the enumeration texts of particle files to the numbers that records store. A text's place
 * in its list is its number, so the order of the texts is part of the meaning: a new text belongs
 * at the end, or the defaults in the record tables and the named numbers below must change with
 * it.
 */
#pragma once

#include "resources/RecordFields.h"

#include <iterator>

namespace Generated::ParticleEnums
{
ZELL_RECORD_ENUM(RendererType, "_RendererType", "glQuad", "glLine", "glLineTrail", "glPoint", "irrQuad", "irrLine",
                 "irrPoint", "sfmlDrawable", "sfmlQuad", "sfmlLine", "sfmlPoint");
ZELL_RECORD_ENUM(BlendingMode, "_BlendingMode", "none", "add", "alpha");
ZELL_RECORD_ENUM(EmitterType, "_EmitterType", "normal", "random", "spheric", "static", "straight");
ZELL_RECORD_ENUM(ZoneType, "_ZoneType", "aabox", "line", "plane", "point", "ring", "sphere");
ZELL_RECORD_ENUM(ModifierType, "_Type", "collision", "destroyer", "linearForce", "group", "obstacle", "pointMass",
                 "rotator", "vortex");
ZELL_RECORD_ENUM(LinearForceFactorType, "_LinearForce_FactorType", "none", "linear", "square");
// The parameter list that the linear force's factor and the interpolators name.
ZELL_RECORD_ENUM(LinearForceFactorParam, "_LinearForce_FactorParam", "error-bad-param", "red", "green", "blue", "alpha",
                 "size", "mass", "angle", "textureIndex", "rotationSpeed", "custom0", "custom1", "custom2", "age",
                 "param", "vel");
// Shares the array above instead of repeating it, so "size" is 5 in both enumerations.
inline constexpr ::Zell::TEnumTexts AttachedTo{"_AttachedTo", LinearForceFactorParam_Texts,
                                               std::size(LinearForceFactorParam_Texts)};
ZELL_RECORD_ENUM(DataSource, "_DataSource", "points", "sine", "polynomial");
ZELL_RECORD_ENUM(InterpolationType, "_InterpolationType", "life");

// Numbers the builders pick by.
enum EZoneType
{
    // Must match the places in ZoneType: "point" is the fourth text, so 3.
    ZONE_AABOX = 0,
    ZONE_LINE = 1,
    ZONE_PLANE = 2,
    ZONE_POINT = 3,
};
enum EEmitterType
{
    // Gaps are places of unnamed texts: 1 is "random", 3 is "static".
    EMITTER_NORMAL = 0,
    EMITTER_SPHERIC = 2,
    EMITTER_STRAIGHT = 4,
};
enum EModifierType
{
    MODIFIER_DESTROYER = 1,
    MODIFIER_OBSTACLE = 4,
};
enum EDataSource
{
    SOURCE_POINTS = 0,
    SOURCE_SINE = 1,
};
constexpr ::Zell::s32 RENDERER_IRR_QUAD = 4;
} // namespace Generated::ParticleEnums
