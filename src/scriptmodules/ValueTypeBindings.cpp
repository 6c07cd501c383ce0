/*
 * Exposes the engine's vector, angle and colour values and the Python log writer as script
 * classes. Small free functions carry Vec2f's operators, bound under the special names Python
 * looks up. The plain operators return new vectors, while Swap, Clamp and the in-place operators
 * change the script's own object. The Bind functions register into the current module, so they
 * must run while one is being initialised.
 */
#include "scriptmodules/ValueTypeBindings.h"

#include "core/TAngle.h"
#include "core/TColor.h"
#include "core/Vec2.h"
#include "scripting/CPyAppLogger.h"

#include <boost/python.hpp>
#include <locale>
#include <sstream>
#include <utility>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
// Exchanges the coordinates, not the script objects: every other name for either object sees the
// change.
void Swap(Vec2f& self, Vec2f& other)
{
    std::swap(self, other);
}

TAngle GetAngle(const Vec2f& self)
{
    return self.GetAngle();
}

void Clamp(Vec2f& self, f32 limit)
{
    // Vectors are only ever shortened. With limit 5, (3, 4) has length 5 and stays, while (6, 8)
    // has length 10, becomes (0.6, 0.8) and then (3, 4).
    if (self.Length() <= limit)
        return;
    self.Normalize();
    self.x *= limit;
    self.y *= limit;
}

// Assignment in Python only adds a name for the same object; this gives the script an independent
// one.
Vec2f Copy(const Vec2f& self)
{
    return self;
}

std::string Repr(const Vec2f& self)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point whatever the global locale is, so (1.5, 2) reads
    // "1.5;2".
    text.imbue(std::locale::classic());
    text << self.x << ';' << self.y;
    return text.str();
}

Vec2f Negate(const Vec2f& self)
{
    return Vec2f(-self.x, -self.y);
}

Vec2f Add(const Vec2f& self, const Vec2f& other)
{
    return self + other;
}

Vec2f Subtract(const Vec2f& self, const Vec2f& other)
{
    return self - other;
}

Vec2f Multiply(const Vec2f& self, f32 factor)
{
    // Only the vector-first product is bound: v * 2 works, 2 * v finds no operator.
    return self * factor;
}

// One reciprocal, as the engine divides; dividing by zero gives infinities, not an error.
Vec2f Divide(const Vec2f& self, f32 divisor)
{
    const f32 reciprocal = 1.0f / divisor;
    return self * reciprocal;
}

// The in-place operators hand back the very object they changed.
bp::object AddInPlace(bp::back_reference<Vec2f&> self, const Vec2f& other)
{
    self.get() += other;
    // Python rebinds the left-hand name to this result, so returning a copy would separate it from
    // other names for the vector.
    return self.source();
}

bp::object MultiplyInPlace(bp::back_reference<Vec2f&> self, f32 factor)
{
    self.get() = self.get() * factor;
    return self.source();
}

// Ordering holds only when it holds for x and for y alike.
bool Greater(const Vec2f& a, const Vec2f& b)
{
    // For (1, 2) and (2, 1) none of the four orderings holds, so a false Greater does not imply
    // LessOrEqual.
    return a.x > b.x && a.y > b.y;
}

bool GreaterOrEqual(const Vec2f& a, const Vec2f& b)
{
    return a.x >= b.x && a.y >= b.y;
}

bool Less(const Vec2f& a, const Vec2f& b)
{
    return a.x < b.x && a.y < b.y;
}

bool LessOrEqual(const Vec2f& a, const Vec2f& b)
{
    return a.x <= b.x && a.y <= b.y;
}

bool Equal(const Vec2f& a, const Vec2f& b)
{
    return a == b;
}

bool NotEqual(const Vec2f& a, const Vec2f& b)
{
    return a != b;
}
} // namespace

void BindPyAppLogger()
{
    bp::class_<CPyAppLogger>("PyAppLogger", bp::init<>())
        .def("write", &CPyAppLogger::write)
        .def("flush", &CPyAppLogger::flush);
}

void BindAngle()
{
    bp::class_<TAngle>("Angle", bp::init<>())
        .def("GetDegrees", &TAngle::GetDegrees)
        .def("GetRadians", &TAngle::GetRadians);
}

void BindVec2f()
{
    bp::class_<Vec2f>("Vec2f", bp::init<>())
        .def(bp::init<f32, f32>())
        .def_readwrite("x", &Vec2f::x)
        .def_readwrite("y", &Vec2f::y)
        .def("Set", &Vec2f::Set)
        .def("Swap", &Swap)
        .def("Dot", &Vec2f::Dot)
        .def("Length", &Vec2f::Length)
        .def("Angle", &GetAngle)
        .def("GetAngle", &GetAngle)
        .def("Clamp", &Clamp)
        .def("Normalize", &Vec2f::Normalize)
        .def("Rotate", &Vec2f::Rotate)
        .def("Copy", &Copy)
        .def("__repr__", &Repr)
        .def("__neg__", &Negate)
        .def("__add__", &Add)
        .def("__sub__", &Subtract)
        .def("__mul__", &Multiply)
        .def("__truediv__", &Divide)
        .def("__iadd__", &AddInPlace)
        .def("__imul__", &MultiplyInPlace)
        .def("__gt__", &Greater)
        .def("__ge__", &GreaterOrEqual)
        .def("__lt__", &Less)
        .def("__le__", &LessOrEqual)
        .def("__eq__", &Equal)
        .def("__ne__", &NotEqual);
}

void BindTColor()
{
    // Components are u8, so a script value outside 0 to 255 raises an OverflowError in the
    // conversion.
    bp::class_<TColor_t>("TColor", bp::init<>())
        .def(bp::init<u8, u8, u8, u8>())
        .def_readwrite("Red", &TColor_t::Red)
        .def_readwrite("Green", &TColor_t::Green)
        .def_readwrite("Blue", &TColor_t::Blue)
        .def_readwrite("Alpha", &TColor_t::Alpha);
}
} // namespace Zell::Scripting
