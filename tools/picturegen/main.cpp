// zell-picturegen: draws the pictures of the sample game and writes each in the form its texture record
// expects: PNG files in "tex" folders, JPEG pairs (".rgb.jpg" colour, ".a.jpg" alpha) in "jpg" folders and
// DXT-compressed DDS files in "dds" folders.
//
//   zell-picturegen SAMPLE-DATA-FOLDER
#include "CCanvas.h"
#include "DxtEncoder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <irrlicht.h>
#include <string>
#include <vector>

using namespace ZellTools;

namespace
{
constexpr float PI = 3.14159265f;

// The form picks the encoder, the folder and the extension in Write. The DDS forms go through
// EncodeDds, the others through the driver's image writer.
enum class EForm
{
    PNG,
    JPEG,      // colour only
    JPEG_PAIR, // colour and alpha
    DDS_DXT1,
    DDS_DXT5,
};

struct TPicture
{
    // The texture record's path without the extension, with its "tex" folder.
    std::string path;
    int width;
    int height;
    EForm form;
    // Called once by Write, on a fresh canvas of width by height that starts out fully
    // transparent.
    std::function<void(CCanvas&)> draw;
};

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Has to come first in a picture, since the two gradients overwrite the whole canvas. At a height
// of 768 the wall ends at row 512, and a dark strip covers its last 6 rows.
void Room(CCanvas& c, const TRgba& wall, const TRgba& floor)
{
    const int horizon = c.Height() * 2 / 3;
    c.VerticalGradient(Mix(wall, Rgba(255, 255, 255), 0.15f), wall, 0, horizon);
    c.VerticalGradient(floor, Mix(floor, Rgba(0, 0, 0), 0.4f), horizon, c.Height());
    c.Rect(0, static_cast<float>(horizon) - 6, static_cast<float>(c.Width()), static_cast<float>(horizon),
           Rgba(60, 40, 25));
}

void Logo(CCanvas& c)
{
    c.RoundedRect(4, 4, 508, 252, 40, Rgba(20, 30, 60));
    c.Ring(128, 128, 90, 70, Rgba(220, 180, 80));
    c.Ellipse(128, 128, 40, 40, Rgba(240, 210, 120));
    // The bars are 20 pixels high, 30 apart, and end at x = 470 or 445 by turns, which gives the
    // look of ragged lines of text.
    for (int i = 0; i < 5; ++i)
        c.RoundedRect(250, 60.0f + 30.0f * static_cast<float>(i), 470.0f - 25.0f * static_cast<float>(i % 2),
                      80.0f + 30.0f * static_cast<float>(i), 8, Rgba(220, 180, 80, 220));
}

// The bar at 505 to 515 splits the window drawn just before it. The grain comes last so that it
// covers the furniture as well as the walls.
void Hall(CCanvas& c)
{
    Room(c, Rgba(120, 80, 50), Rgba(90, 60, 40));
    c.Rect(420, 120, 600, 380, Rgba(150, 190, 230));
    c.Rect(505, 120, 515, 380, Rgba(60, 40, 25));
    c.Ellipse(512, 640, 300, 70, Rgba(140, 30, 40));
    c.Grain(0.04f, 7);
}

void Door(CCanvas& c)
{
    const TRgba wood = Rgba(110, 70, 35);
    c.Rect(8, 64, 120, 256, wood);
    // The circle's centre lies on the top edge of the rectangle and its radius is half the door's
    // width, so the two join into a round arch without a step.
    c.Ellipse(64, 64, 56, 56, wood);
    c.RoundedRect(24, 90, 104, 160, 6, Rgba(90, 55, 25));
    c.RoundedRect(24, 175, 104, 240, 6, Rgba(90, 55, 25));
    c.Ellipse(100, 170, 6, 6, Rgba(220, 190, 90));
}

void Study(CCanvas& c)
{
    Room(c, Rgba(50, 90, 60), Rgba(80, 55, 35));
    for (int shelf = 0; shelf < 4; ++shelf)
    {
        const float y = 100.0f + 100.0f * static_cast<float>(shelf);
        c.Rect(80, y + 80, 400, y + 88, Rgba(70, 45, 25));
        // The remainders vary the books without random numbers: books 0, 1, 2 and 3 start 0, 7, 14
        // and 6 pixels lower. Their feet share the line y + 80, the top of the board. The colour
        // sums peak at 249, 159 and 129, inside the byte range.
        for (int book = 0; book < 12; ++book)
            c.Rect(90.0f + 25.0f * static_cast<float>(book), y + 20.0f + static_cast<float>((book * 7) % 15),
                   110.0f + 25.0f * static_cast<float>(book), y + 80,
                   Rgba(100 + (book * 40) % 150, 40 + (book * 70) % 120, 30 + (book * 90) % 100));
    }
    c.Grain(0.04f, 11);
}

// The area outside the rounded corners stays transparent, which is why this picture is written
// with an alpha file.
void Desk(CCanvas& c)
{
    c.RoundedRect(10, 10, 590, 440, 24, Rgba(100, 65, 35));
    c.RoundedRect(40, 40, 560, 410, 12, Rgba(70, 45, 22));
    c.Rect(250, 60, 350, 72, Rgba(200, 170, 90));
}

void Key(CCanvas& c)
{
    const TRgba gold = Rgba(230, 190, 70);
    c.Ring(18, 32, 13, 6, gold);
    // The shaft starts at x = 29, inside the ring that reaches to 31, so no gap shows between
    // them. The two bits below overlap its lower edge at 35.
    c.Rect(29, 29, 58, 35, gold);
    c.Rect(48, 35, 52, 44, gold);
    c.Rect(55, 35, 58, 41, gold);
}

void Amulet(CCanvas& c)
{
    c.Ring(32, 34, 24, 19, Rgba(210, 210, 220));
    // The stone's radius of 15 leaves a gap of 4 pixels to the ring's inner edge, through which
    // the background shows.
    c.Ellipse(32, 34, 15, 15, Rgba(40, 140, 200));
    c.Ellipse(27, 29, 5, 4, Rgba(200, 240, 255, 200));
    c.Rect(30, 2, 34, 11, Rgba(210, 210, 220));
}

void InventoryBar(CCanvas& c)
{
    c.RoundedRect(0, 16, 1024, 128, 30, Rgba(60, 40, 30, 230));
    // Slots are 80 pixels wide with a pitch of 100: the first spans 112 to 192, the eighth 812 to
    // 892. The inventory's own layout has to use the same numbers for items to sit in them.
    for (int slot = 0; slot < 8; ++slot)
        c.RoundedRect(112.0f + 100.0f * static_cast<float>(slot), 34, 192.0f + 100.0f * static_cast<float>(slot), 114,
                      10, Rgba(30, 20, 15, 255));
}

void Docks(CCanvas& c)
{
    // The two gradients meet at row 420 and together fill the canvas, so it is opaque, as a JPEG
    // without an alpha file needs.
    c.VerticalGradient(Rgba(150, 180, 210), Rgba(220, 200, 170), 0, 420);
    c.VerticalGradient(Rgba(40, 70, 90), Rgba(20, 40, 60), 420, 768);
    c.Rect(600, 300, 1024, 460, Rgba(80, 60, 45));
    // The posts start at 440, above the lower edge of the building at 460, so that they seem to
    // carry it.
    for (int post = 0; post < 6; ++post)
        c.Rect(620.0f + 70.0f * static_cast<float>(post), 440, 636.0f + 70.0f * static_cast<float>(post), 620,
               Rgba(60, 45, 35));
    c.Grain(0.03f, 13);
}

void LogoBackdrop(CCanvas& c)
{
    c.Rect(0, 0, 1024, 768, Rgba(48, 28, 20));
    c.Rect(0, 0, 1024, 40, Rgba(30, 18, 12));
    c.Rect(0, 728, 1024, 768, Rgba(30, 18, 12));
    for (const float inset : {24.0f, 30.0f})
    {
        c.Rect(inset, inset, 1024 - inset, inset + 2, Rgba(200, 160, 80));
        c.Rect(inset, 766 - inset, 1024 - inset, 768 - inset, Rgba(200, 160, 80));
        c.Rect(inset, inset, inset + 2, 768 - inset, Rgba(200, 160, 80));
        c.Rect(1022 - inset, inset, 1024 - inset, 768 - inset, Rgba(200, 160, 80));
    }
}

// Ten corners at steps of 36 degrees alternate between the outer and inner radius, which makes
// five points. Rows grow downwards, so starting at minus a quarter turn puts the first point
// straight up, at (cx, cy - outer).
void Star(CCanvas& c, float cx, float cy, float outer, float inner, const TRgba& colour)
{
    std::vector<float> points;
    for (int i = 0; i < 10; ++i)
    {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = static_cast<float>(i) * PI / 5.0f - PI / 2.0f;
        points.push_back(cx + radius * std::cos(angle));
        points.push_back(cy + radius * std::sin(angle));
    }
    c.Polygon(points, colour);
}

void Seal(CCanvas& c)
{
    // The ring's inner radius equals the radius of the red disc, so gold and red meet without a
    // gap.
    c.Ring(48, 48, 47, 40, Rgba(220, 180, 80));
    c.Ellipse(48, 48, 40, 40, Rgba(200, 30, 30));
    Star(c, 48, 48, 17, 7, Rgba(240, 210, 120));
}

// A plate behind a title text.
void Plate(CCanvas& c)
{
    // The inner plate is inset by 3 pixels and its radius is 3 smaller, which keeps the gilt
    // border equally wide around the corners. Being laid over opaque gold, its alpha of 235 lets a
    // little of the gold through, and the plate stays opaque.
    c.RoundedRect(0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()), 14, Rgba(200, 160, 80));
    c.RoundedRect(3, 3, static_cast<float>(c.Width()) - 3, static_cast<float>(c.Height()) - 3, 11,
                  Rgba(40, 26, 18, 235));
}

// Both states share the body and the picture size, so the two pictures can be exchanged in place.
// The bands on the closed lid use the same columns as those on the body.
void Chest(CCanvas& c, bool open)
{
    const TRgba wood = Rgba(120, 72, 36);
    const TRgba band = Rgba(210, 170, 70);
    c.RoundedRect(8, 56, 152, 124, 6, wood);
    c.Rect(8, 84, 152, 92, band);
    c.Rect(30, 56, 38, 124, band);
    c.Rect(122, 56, 130, 124, band);
    if (open)
    {
        c.Polygon({12, 54, 148, 54, 138, 6, 22, 6}, Mix(wood, Rgba(0, 0, 0), 0.35f));
        // The golden ellipse spans rows 42 to 62 and so hides the gap between the open lid, which
        // ends at 54, and the box, which starts at 56.
        c.Ellipse(80, 52, 60, 10, Rgba(255, 220, 90));
        Star(c, 80, 34, 14, 6, Rgba(255, 240, 160));
    }
    else
    {
        c.RoundedRect(6, 26, 154, 58, 12, Mix(wood, Rgba(255, 255, 255), 0.1f));
        c.Rect(30, 26, 38, 58, band);
        c.Rect(122, 26, 130, 58, band);
        c.RoundedRect(70, 50, 90, 74, 3, band);
        c.Ellipse(80, 60, 3, 3, Rgba(40, 25, 10));
    }
}

void HallKey(CCanvas& c)
{
    const TRgba gold = Rgba(240, 200, 60);
    // A flatter key for a picture 32 pixels high; as in Key, the shaft begins inside the ring so
    // that the two join.
    c.Ring(12, 16, 11, 5, gold);
    c.Rect(22, 13, 62, 19, gold);
    c.Rect(46, 19, 50, 28, gold);
    c.Rect(55, 19, 59, 25, gold);
}

// Faces along +x: a path animator turns it to the direction of flight.
void Moth(CCanvas& c)
{
    const TRgba wing = Rgba(230, 60, 200);
    // The wings mirror each other about row 20, the middle of the picture. The body is drawn last,
    // over the places where they meet.
    c.Ellipse(18, 11, 14, 10, wing);
    c.Ellipse(18, 29, 14, 10, wing);
    c.Ellipse(30, 14, 9, 7, Mix(wing, Rgba(255, 255, 255), 0.3f));
    c.Ellipse(30, 26, 9, 7, Mix(wing, Rgba(255, 255, 255), 0.3f));
    c.Ellipse(26, 20, 18, 4, Rgba(50, 30, 40));
}

void Bell(CCanvas& c)
{
    c.Ellipse(48, 48, 46, 46, Rgba(20, 60, 60));
    c.Ellipse(48, 48, 42, 42, Rgba(40, 200, 190));
    // The outline is symmetric about x = 48. The rim overlaps the clapper below it by one row, so
    // the parts read as one piece.
    c.Polygon({30, 64, 34, 36, 40, 28, 48, 25, 56, 28, 62, 36, 66, 64}, Rgba(250, 240, 200));
    c.Rect(26, 64, 70, 69, Rgba(250, 240, 200));
    c.Ellipse(48, 73, 5, 5, Rgba(250, 240, 200));
}

// A gilt frame; the study plays its video on a widget over the dark canvas inside.
void PaintingFrame(CCanvas& c)
{
    // Offsets are taken from the canvas size, so the border keeps its width if the picture grows.
    // At 288 by 228 the dark opening spans 14 to 274 by 16 to 212, which is 260 by 196 pixels.
    const auto w = static_cast<float>(c.Width());
    const auto h = static_cast<float>(c.Height());
    c.RoundedRect(0, 0, w, h, 6, Rgba(120, 85, 30));
    c.RoundedRect(4, 4, w - 4, h - 4, 4, Rgba(215, 175, 85));
    c.Rect(10, 10, w - 10, h - 10, Rgba(150, 105, 40));
    c.Rect(14, 16, w - 14, h - 16, Rgba(25, 18, 12));
    for (const float x : {8.0f, w - 8})
        for (const float y : {8.0f, h - 8})
            c.Ellipse(x, y, 4, 4, Rgba(245, 215, 120));
}

// A gradient from top to bottom inside a rectangle.
void Band(CCanvas& c, float x0, float y0, float x1, float y1, const TRgba& top, const TRgba& bottom)
{
    // One blended rectangle per row; unlike VerticalGradient it can be limited in width. The start
    // should be a whole number, or neighbouring rows would overlap at their soft edges. The last
    // row stops just short of the bottom colour: with 18 rows it is mixed at 17 / 18.
    for (float y = y0; y < y1; ++y)
        c.Rect(x0, y, x1, y + 1, Mix(top, bottom, (y - y0) / (y1 - y0)));
}

// Facing is 1 for right and -1 for left and mirrors the tail and the eye. For x = 80, length 34
// and facing 1, the tail fin starts at 63 and ends near 51, with the eye near 89.5.
void Fish(CCanvas& c, float x, float y, float length, float facing, const TRgba& colour)
{
    const float tail = x - facing * length * 0.5f;
    c.Polygon(
        {tail, y, tail - facing * length * 0.35f, y - length * 0.3f, tail - facing * length * 0.35f, y + length * 0.3f},
        Mix(colour, Rgba(0, 0, 0), 0.2f));
    c.Ellipse(x, y, length * 0.5f, length * 0.28f, colour);
    c.Ellipse(x + facing * length * 0.28f, y - length * 0.06f, 1.8f, 1.8f, Rgba(20, 20, 30));
}

void Weed(CCanvas& c, float x, float height, float lean, const TRgba& colour)
{
    // Inside the sand, which Aquarium draws over rows 134 to 152, so the blades seem to grow out
    // of it.
    const float bottom = 146;
    for (int blade = -1; blade <= 1; ++blade)
    {
        const float shift = static_cast<float>(blade) * 5.0f;
        // The outer blades reach four fifths of the height: for 90 the middle tip is at row 56 and
        // the others at 74.
        const float tip = bottom - height * (1.0f - 0.2f * std::abs(static_cast<float>(blade)));
        c.Polygon({x + shift - 3, bottom, x + shift + lean * 0.5f - 4, (bottom + tip) / 2, x + shift + lean, tip,
                   x + shift + lean * 0.5f + 3, (bottom + tip) / 2, x + shift + 3, bottom},
                  Mix(colour, Rgba(255, 255, 255), 0.12f * static_cast<float>(blade + 1)));
    }
}

// A fish tank on its stand: water 8..232 x 14..152, which the study ripples, inside a dark glass rim.
void Aquarium(CCanvas& c)
{
    // Painted from back to front: stand, rim, water, light rays, sand, pebbles, weeds, fish,
    // bubbles and a highlight on the glass. Moving a step changes what covers what; sand drawn
    // after the weeds, for example, would bury their feet.
    const TRgba wood = Rgba(95, 58, 30);
    c.Rect(14, 168, 28, 228, wood);
    c.Rect(212, 168, 226, 228, wood);
    c.Rect(28, 196, 212, 203, Mix(wood, Rgba(0, 0, 0), 0.25f));
    c.RoundedRect(2, 158, 238, 172, 3, Mix(wood, Rgba(255, 255, 255), 0.12f));
    c.RoundedRect(0, 0, 240, 160, 6, Rgba(35, 45, 50));
    c.Rect(8, 8, 232, 14, Rgba(150, 190, 200));
    Band(c, 8, 14, 232, 152, Rgba(80, 165, 190), Rgba(20, 70, 110));
    for (int ray = 0; ray < 9; ++ray)
    {
        const float x = 30.0f + 28.0f * static_cast<float>(ray);
        c.Polygon({x, 14, x + 9, 14, x - 31, 152, x - 40, 152}, Rgba(200, 240, 255, 50));
    }
    // The rays stay inside the glass.
    c.Rect(0, 14, 8, 152, Rgba(35, 45, 50));
    Band(c, 8, 134, 232, 152, Rgba(205, 180, 120), Rgba(150, 120, 75));
    for (int pebble = 0; pebble < 14; ++pebble)
    {
        const float x = 16.0f + 16.0f * static_cast<float>(pebble);
        // The remainder scatters the pebbles over rows 140 to 148; with a vertical radius of 3
        // they end above the sand's lower edge at 152.
        c.Ellipse(x, 140.0f + static_cast<float>((pebble * 5) % 9), 4.0f + static_cast<float>(pebble % 3), 3,
                  pebble % 2 == 0 ? Rgba(120, 110, 100) : Rgba(170, 140, 100));
    }
    Weed(c, 36, 90, -8, Rgba(40, 130, 60));
    Weed(c, 120, 60, 6, Rgba(60, 150, 50));
    Weed(c, 200, 105, 10, Rgba(35, 120, 70));
    Fish(c, 80, 60, 34, 1, Rgba(250, 140, 30));
    Fish(c, 160, 95, 26, -1, Rgba(250, 210, 60));
    Fish(c, 175, 40, 20, 1, Rgba(230, 80, 60));
    // Bubble 0 is the highest and largest, with a radius of 3; bubble 4 lies 72 pixels lower with
    // 1.8, so they seem to swell as they rise.
    for (int bubble = 0; bubble < 5; ++bubble)
        c.Ring(206.0f + static_cast<float>(bubble % 2) * 4.0f, 30.0f + 18.0f * static_cast<float>(bubble),
               3.0f - 0.3f * static_cast<float>(bubble), 1.5f - 0.2f * static_cast<float>(bubble),
               Rgba(230, 250, 255, 200));
    c.Polygon({14, 18, 22, 18, 16, 120, 10, 120}, Rgba(255, 255, 255, 40));
}

// A flame of the study's wall lamp: its height and how far its tip leans sideways, in pixels.
struct TFlame
{
    float height;
    // Positive leans to the right, negative to the left.
    float lean;
};

// One frame of the lamp's flicker: the same lamp with another flame and a glow that grows with it.
void Lamp(CCanvas& c, const TFlame& flame)
{
    const float cx = 48;
    const float base = 80;
    // 0 for the lowest flame (20 pixels), 1 for the highest (47).
    const float strength = (flame.height - 20.0f) / 27.0f;
    // Drawn first, so that it lies behind the lamp. Its alpha runs from 90 at a height of 20 to
    // 230 at 47; a height of 32 gives 90 + 62 = 152. Much taller flames would push it past 255 and
    // the tip through the glass, whose top is at row 26.
    c.Glow(cx, base - flame.height * 0.5f, 26.0f + flame.height * 0.5f, 30.0f + flame.height * 0.7f,
           Rgba(255, 200, 110, 90 + static_cast<int>(140.0f * strength)));
    c.RoundedRect(38, 118, 58, 158, 4, Rgba(150, 105, 45));
    c.Rect(44, 100, 52, 120, Rgba(170, 125, 55));
    c.Ellipse(cx, 100, 20, 10, Rgba(190, 140, 60));
    c.Ellipse(cx - 6, 97, 8, 3, Rgba(235, 200, 120));
    c.Rect(40, 84, 56, 92, Rgba(160, 115, 45));
    const float tip = base - flame.height;
    c.Polygon({cx - 6, base, cx + flame.lean, tip, cx + 6, base}, Rgba(255, 150, 40));
    c.Ellipse(cx, base, 6, 5, Rgba(255, 150, 40));
    // The bright core scales both height and lean by 0.6, so it follows the outer flame when that
    // bends.
    c.Polygon({cx - 3, base + 1, cx + flame.lean * 0.6f, base - flame.height * 0.6f, cx + 3, base + 1},
              Rgba(255, 235, 160));
    c.Ellipse(cx, base + 1, 3, 3, Rgba(255, 245, 200));
    // The glass goes over the finished flame and is mostly transparent, so it tints the flame
    // without hiding it.
    c.RoundedRect(33, 26, 63, 88, 12, Rgba(235, 240, 250, 60));
    c.Rect(36, 30, 38, 84, Rgba(255, 255, 255, 90));
    c.Rect(32, 24, 64, 28, Rgba(180, 135, 60));
}

// Ten flames, each of its own height, so that no two frames of the flicker look alike.
const std::vector<TFlame> FLAMES = {{32, 0},  {26, -2}, {38, 1},  {20, -1}, {44, 2},
                                    {29, -3}, {47, 1},  {35, -1}, {23, 2},  {41, 0}};

void BackArrow(CCanvas& c)
{
    c.RoundedRect(2, 2, 94, 62, 14, Rgba(30, 40, 30, 220));
    // The arrow is symmetric about row 32, the middle of the button.
    c.Polygon({14, 32, 44, 10, 44, 24, 82, 24, 82, 40, 44, 40, 44, 54}, Rgba(240, 235, 210));
}

void QuitButton(CCanvas& c)
{
    c.Ellipse(32, 32, 30, 30, Rgba(30, 20, 15));
    c.Ellipse(32, 32, 27, 27, Rgba(170, 40, 40));
    // The cross is a single polygon of twelve corners whose four notches lie 4 pixels from the
    // centre at (32, 32).
    c.Polygon({18, 22, 22, 18, 32, 28, 42, 18, 46, 22, 36, 32, 46, 42, 42, 46, 32, 36, 22, 46, 18, 42, 28, 32},
              Rgba(250, 240, 220));
}

// Cursors are drawn white with a dark outline so that they show on any background.
void Outlined(CCanvas& c, const std::vector<float>& shape)
{
    // The light copy is drawn over the dark one after being shrunk to 80 percent towards the mean
    // of the corners. The outline is therefore wider at far corners: the pointer's tip at (1, 1)
    // moves to about (2.9, 4.9). The shape must have at least one point.
    c.Polygon(shape, Rgba(20, 20, 20));
    std::vector<float> inner = shape;
    float cx = 0, cy = 0;
    for (std::size_t i = 0; i < shape.size(); i += 2)
    {
        cx += shape[i];
        cy += shape[i + 1];
    }
    cx /= static_cast<float>(shape.size() / 2);
    cy /= static_cast<float>(shape.size() / 2);
    for (std::size_t i = 0; i < inner.size(); i += 2)
    {
        inner[i] = cx + (shape[i] - cx) * 0.8f;
        inner[i + 1] = cy + (shape[i + 1] - cy) * 0.8f;
    }
    c.Polygon(inner, Rgba(250, 245, 230));
}

// A soft round glow over the whole picture: discs of falling size stacked towards the centre.
void Glow(CCanvas& c, const TRgba& colour, float radius)
{
    constexpr int LAYERS = 24;
    const float cx = static_cast<float>(c.Width()) / 2.0f;
    const float cy = static_cast<float>(c.Height()) / 2.0f;
    TRgba layer = colour;
    // Each disc adds a thin layer, and the centre lies under up to 24 of them. For an opaque
    // colour the alpha there comes close to 1 - 0.92^24, about 0.86, while the rim under one disc
    // has 0.08.
    layer.a = colour.a * 0.08f;
    for (int i = 0; i < LAYERS; ++i)
    {
        const float r = radius * (1.0f - static_cast<float>(i) / LAYERS);
        c.Ellipse(cx, cy, r, r, layer);
    }
}

// A mote of dust in a sunbeam.
void DustMote(CCanvas& c)
{
    // A radius of 15 in a picture 32 pixels wide keeps a transparent pixel around the glow, so its
    // edge is not cut off.
    Glow(c, Rgba(255, 240, 200), 15);
}

// Rays across the picture: a thin diamond along each axis, and a glow where they cross.
void Rays(CCanvas& c, const TRgba& colour, float width)
{
    // Both axes use the width, so the canvas has to be square. The width parameter is half the
    // thickness at the centre: 4 gives a diamond 8 pixels across there, narrowing to a point one
    // pixel from the border.
    const float size = static_cast<float>(c.Width());
    const float mid = size / 2.0f;
    c.Polygon({1, mid, mid, mid - width, size - 1, mid, mid, mid + width}, colour);
    c.Polygon({mid, 1, mid + width, mid, mid, size - 1, mid - width, mid}, colour);
    Glow(c, colour, size / 4.0f);
}

// A spark of the bell's chime.
void ChimeSpark(CCanvas& c)
{
    Rays(c, Rgba(255, 225, 120), 3);
}

// The sparkle of the hint markers: white, its brightness in its alpha.
void SparkRays(CCanvas& c)
{
    Rays(c, Rgba(255, 255, 255), 4);
}

// Turns the points about (16, 16), the middle of a cursor of 32 by 32 pixels. Rows grow downwards,
// so positive turns run clockwise: at 0.25 the tip (16, 2) of the upward arrow moves to (30, 16)
// and points right.
std::vector<float> Rotated(const std::vector<float>& shape, float turns)
{
    std::vector<float> out = shape;
    const float angle = turns * 2 * PI;
    for (std::size_t i = 0; i < shape.size(); i += 2)
    {
        const float x = shape[i] - 16, y = shape[i + 1] - 16;
        out[i] = 16 + x * std::cos(angle) - y * std::sin(angle);
        out[i + 1] = 16 + x * std::sin(angle) + y * std::cos(angle);
    }
    return out;
}

// Corner lists hold x, y pairs in drawing order. The pointer's tip is its first corner, near the
// top left of the picture.
const std::vector<float> POINTER = {1, 1, 1, 26, 8, 20, 13, 30, 17, 28, 12, 19, 21, 19};
// Points up; the other three directions are made from it with Rotated, so a change here reaches
// all four cursors.
const std::vector<float> DIRECTION = {16, 2, 30, 16, 21, 16, 21, 30, 11, 30, 11, 16, 2, 16};

void Hand(CCanvas& c)
{
    // Both dark shapes come before the light ones. The light finger runs down to row 16, past the
    // light palm's top at 14, and so covers the dark line where they join.
    c.RoundedRect(6, 12, 26, 30, 6, Rgba(20, 20, 20));
    c.RoundedRect(11, 1, 17, 18, 3, Rgba(20, 20, 20));
    c.RoundedRect(8, 14, 24, 28, 4, Rgba(250, 245, 230));
    c.RoundedRect(12.5f, 2.5f, 15.5f, 16, 1.5f, Rgba(250, 245, 230));
}

void Zoom(CCanvas& c)
{
    c.Polygon({18, 20, 21, 17, 31, 27, 28, 30}, Rgba(20, 20, 20));
    // The light ring lies inside a dark one and leaves 1.5 pixels of outline on both sides. The
    // lens is translucent, so the scene shows through it.
    c.Ring(12, 12, 11, 6, Rgba(20, 20, 20));
    c.Ring(12, 12, 9.5f, 7.5f, Rgba(250, 245, 230));
    c.Ellipse(12, 12, 6, 6, Rgba(180, 220, 255, 120));
}

void Gears(CCanvas& c)
{
    // One tooth is turned by eighths of a circle. The teeth reach in to row 8, while the disc's
    // top is at row 5, so they join the disc drawn next.
    for (int tooth = 0; tooth < 8; ++tooth)
        c.Polygon(Rotated({14, 1, 18, 1, 18, 8, 14, 8}, static_cast<float>(tooth) / 8.0f), Rgba(20, 20, 20));
    // An inner radius of 0 makes the ring a full disc. The light ring on it leaves a dark hub of
    // radius 4 and a dark rim of 2 pixels.
    c.Ring(16, 16, 11, 0, Rgba(20, 20, 20));
    c.Ring(16, 16, 9, 4, Rgba(250, 245, 230));
}

// JPEG has no alpha channel, so the alpha travels as a second, grey picture: an alpha of 128
// becomes the opaque grey 128, 128, 128.
std::vector<std::uint8_t> AlphaAsGrey(const std::vector<std::uint8_t>& bgra)
{
    std::vector<std::uint8_t> grey(bgra.size());
    for (std::size_t i = 0; i < bgra.size(); i += 4)
    {
        grey[i] = grey[i + 1] = grey[i + 2] = bgra[i + 3];
        grey[i + 3] = 255;
    }
    return grey;
}

bool WriteImage(irr::video::IVideoDriver& driver, std::vector<std::uint8_t> bgra, int width, int height,
                const std::string& file)
{
    // With both flags false the image makes its own copy of the bytes, so it does not depend on
    // the vector. It was obtained from a create function, so it must be dropped here once written.
    irr::video::IImage* image = driver.createImageFromData(
        irr::video::ECF_A8R8G8B8, irr::core::dimension2du(static_cast<irr::u32>(width), static_cast<irr::u32>(height)),
        bgra.data(), false, false);
    const bool written = driver.writeImageToFile(image, file.c_str(), 92);
    image->drop();
    return written;
}

// Draws a picture, encodes it by its form and writes it below the root, creating folders as
// needed. Returns false if a file could not be written; the caller goes on with the next picture.
bool Write(irr::video::IVideoDriver& driver, const std::string& root, const TPicture& picture)
{
    CCanvas canvas(picture.width, picture.height);
    picture.draw(canvas);
    const std::vector<std::uint8_t> bgra = canvas.ToBgra();
    std::string file;
    switch (picture.form)
    {
    case EForm::PNG:
        file = root + "/" + picture.path + ".png";
        break;
    // Both JPEG forms name the colour file alike; the pair gets its alpha file further down. For
    // "locations/INTRO/HALL/tex/hall_bg" the name ends in "HALL/jpg/hall_bg.rgb.jpg".
    case EForm::JPEG:
    case EForm::JPEG_PAIR:
        file = root + "/" + Replace(picture.path, "/tex", "/jpg") + ".rgb.jpg";
        break;
    default:
        file = root + "/" + Replace(picture.path, "/tex/", "/dds/") + ".dds";
        break;
    }
    // The name begins with the root and a slash, so rfind finds one to cut at.
    std::filesystem::create_directories(file.substr(0, file.rfind('/')));
    bool ok = true;
    if (picture.form == EForm::DDS_DXT1 || picture.form == EForm::DDS_DXT5)
    {
        const std::vector<std::uint8_t> dds =
            EncodeDds(bgra, picture.width, picture.height, picture.form == EForm::DDS_DXT5 ? 5 : 1);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(dds.data()), static_cast<std::streamsize>(dds.size()));
        // A failed open leaves the stream in a failed state, so this one test covers opening as
        // well as the write call.
        ok = static_cast<bool>(out);
    }
    else
    {
        ok = WriteImage(driver, bgra, picture.width, picture.height, file);
    }
    // WriteImage stands before "&& ok" so that the alpha file is attempted even when the colour
    // file failed.
    if (picture.form == EForm::JPEG_PAIR)
        ok = WriteImage(driver, AlphaAsGrey(bgra), picture.width, picture.height,
                        root + "/" + Replace(picture.path, "/tex", "/jpg") + ".a.jpg") &&
             ok;
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zell-picturegen SAMPLE-DATA-FOLDER\n");
        return 1;
    }
    const std::string root = argv[1];
    const std::string ui = "locations/UI/INV/tex/";
    // Most drawing functions use fixed pixel positions, so a changed size here needs matching
    // changes in the function. Pictures with soft or cut-out edges need a form that carries alpha;
    // plain JPEG suits those that fill their canvas.
    std::vector<TPicture> pictures = {
        {"locations/MISC/2LOGO/tex/logo", 512, 256, EForm::JPEG_PAIR, Logo},
        {"locations/MISC/2LOGO/tex/logo_backdrop", 1024, 768, EForm::JPEG, LogoBackdrop},
        {"locations/MISC/2LOGO/tex/logo_seal", 96, 96, EForm::PNG, Seal},
        {"locations/INTRO/HALL/tex/hall_bg", 1024, 768, EForm::JPEG, Hall},
        {"locations/INTRO/HALL/tex/hall_door", 128, 256, EForm::JPEG_PAIR, Door},
        {"locations/INTRO/HALL/tex/hall_plate", 320, 56, EForm::PNG, Plate},
        {"locations/INTRO/HALL/tex/hall_chest", 160, 128, EForm::PNG, [](CCanvas& c) { Chest(c, false); }},
        {"locations/INTRO/HALL/tex/hall_chest_open", 160, 128, EForm::PNG, [](CCanvas& c) { Chest(c, true); }},
        {"locations/INTRO/HALL/tex/hall_key", 64, 32, EForm::PNG, HallKey},
        {"locations/INTRO/HALL/tex/hall_moth", 48, 40, EForm::PNG, Moth},
        {"locations/INTRO/HALL/tex/hall_bell", 96, 96, EForm::PNG, Bell},
        {"locations/INTRO/HALL/particles/dust_mote", 32, 32, EForm::PNG, DustMote},
        {"locations/INTRO/HALL/particles/chime_spark", 32, 32, EForm::PNG, ChimeSpark},
        {"locations/INTRO/STUDY/tex/study_bg", 1024, 768, EForm::JPEG, Study},
        {"locations/INTRO/STUDY/tex/study_plate", 320, 56, EForm::PNG, Plate},
        {"locations/INTRO/STUDY/tex/study_back", 96, 64, EForm::PNG, BackArrow},
        {"locations/INTRO/STUDY/tex/study_painting", 288, 228, EForm::PNG, PaintingFrame},
        {"locations/INTRO/STUDY/tex/study_aquarium", 240, 230, EForm::PNG, Aquarium},
        {"locations/INTRO/DESK/tex/desk_bg", 600, 450, EForm::JPEG_PAIR, Desk},
        {"locations/INTRO/items/tex/key_icon", 64, 64, EForm::JPEG_PAIR, Key},
        {"locations/INTRO/items/tex/amulet_icon", 64, 64, EForm::JPEG_PAIR, Amulet},
        {"locations/UI/INV/tex/inventory_bar", 1024, 128, EForm::DDS_DXT5, InventoryBar},
        {"locations/UI/INV/tex/ui_quit", 64, 64, EForm::PNG, QuitButton},
        {ui + "spark4ray-luminance", 64, 64, EForm::PNG, SparkRays},
        {"packed/locations/LONDON/DOCKS/tex/docks_bg", 1024, 768, EForm::JPEG, Docks},
        {ui + "cursor_arrow", 32, 32, EForm::PNG, [](CCanvas& c) { Outlined(c, POINTER); }},
        {ui + "cursor_hand", 32, 32, EForm::PNG, Hand},
        {ui + "cursor_zoom", 32, 32, EForm::PNG, Zoom},
        {ui + "cursor_gears", 32, 32, EForm::PNG, Gears},
        {ui + "cursor_arrow_up", 32, 32, EForm::PNG, [](CCanvas& c) { Outlined(c, DIRECTION); }},
        {ui + "cursor_arrow_right", 32, 32, EForm::PNG, [](CCanvas& c) { Outlined(c, Rotated(DIRECTION, 0.25f)); }},
        {ui + "cursor_arrow_down", 32, 32, EForm::PNG, [](CCanvas& c) { Outlined(c, Rotated(DIRECTION, 0.5f)); }},
        {ui + "cursor_arrow_left", 32, 32, EForm::PNG, [](CCanvas& c) { Outlined(c, Rotated(DIRECTION, 0.75f)); }},
    };

    // The lamp's frames, numbered from 01 for the frame sequence.
    for (std::size_t frame = 0; frame < FLAMES.size(); ++frame)
    {
        // Two digits, so that names sort in frame order: frame 0 becomes "01" and frame 9 becomes
        // "10".
        const std::string number = (frame < 9 ? "0" : "") + std::to_string(frame + 1);
        // The flame is copied into the function object, which runs after this loop has ended.
        pictures.push_back({"locations/INTRO/STUDY/tex/study_lamp" + number, 96, 160, EForm::PNG,
                            [flame = FLAMES[frame]](CCanvas& c) { Lamp(c, flame); }});
    }

    irr::SIrrlichtCreationParameters params;
    // The null driver opens no window and draws nothing, but it still offers the image writers
    // used for PNG and JPEG.
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    if (device == nullptr)
        return 1;
    bool ok = true;
    for (const TPicture& picture : pictures)
        ok = Write(*device->getVideoDriver(), root, picture) && ok;
    // The driver belongs to the device, so the device is released after the last picture is
    // written.
    device->drop();
    return ok ? 0 : 1;
}
