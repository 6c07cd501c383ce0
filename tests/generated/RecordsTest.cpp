// One table per record: an element in, the fields it gives, and what Write makes of them.
#include "generated/MCursorInfo.h"
#include "generated/MDependency.h"
#include "generated/MDragDropInventoryInfo.h"
#include "generated/MDragDropWidgetInfo.h"
#include "generated/MEffectBase.h"
#include "generated/MGameConfig.h"
#include "generated/MHiddenObject.h"
#include "generated/MIntlString.h"
#include "generated/MItem.h"
#include "generated/MNavLink.h"
#include "generated/MQuest.h"
#include "generated/MScene.h"
#include "generated/MSoundEvent.h"
#include "generated/MTexture.h"
#include "generated/MWidget.h"
#include "resources/XXmlError.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace Zell;
using namespace Generated;

namespace
{
// Identifier fields are written even when unset, so this text appears in most of the expected
// elements.
const std::string ZERO = "00000000-0000-0000-0000-000000000000";
// Two different identifiers, so that a value landing in the wrong identifier field shows up in the
// comparison.
const std::string G1 = "d662dce9-6608-443b-83bc-b79330053b54";
const std::string G2 = "eaede86a-72fe-4b10-9c42-869dde546e57";

// One row of a record's table. RunCases reads xml into a new record, hands it to check, and then
// compares what Write makes of it with written, character by character.
template <typename Record> struct Case
{
    std::string xml;
    std::function<void(const Record&)> check;
    // The element Write gives, as pugixml prints it raw.
    std::string written;
};

// Gives the root element of the text. The node is only a handle into document, so the caller owns
// the document and must keep it alive while it uses the node. Malformed text is reported as a
// failure but does not stop the test.
pugi::xml_node Parse(pugi::xml_document& document, const std::string& xml)
{
    const pugi::xml_parse_result result = document.load_string(xml.c_str());
    EXPECT_TRUE(result) << result.description() << ": " << xml;
    return document.document_element();
}

// Write fills an element it is given and does not choose its name, so each expected text starts
// with R, whatever the input element was called. Raw format adds no indents or line breaks, which
// keeps the comparison exact.
std::string Written(const ISerializable& record)
{
    pugi::xml_document document;
    record.Write(document.append_child("R"));
    std::ostringstream text;
    document.document_element().print(text, "", pugi::format_raw);
    return text.str();
}

// Runs the rows one by one, each with its own document and record, so nothing read in one row can
// hide a missing default in the next.
template <typename Record> void RunCases(const std::vector<Case<Record>>& cases)
{
    for (const Case<Record>& c : cases)
    {
        // Adds the input text to each failure in this round, including those raised inside the
        // row's check.
        SCOPED_TRACE(c.xml);
        pugi::xml_document document;
        Record record;
        record.Read(Parse(document, c.xml));
        c.check(record);
        const std::string written = Written(record);
        EXPECT_EQ(written, c.written);

        // What was written reads back to the same text.
        pugi::xml_document again;
        Record copy;
        // The input itself may differ from the output, since reading accepts several spellings.
        // The output must be stable: a flag given as "1" is written as "True", and "True" has to
        // give "True" again.
        copy.Read(Parse(again, written));
        EXPECT_EQ(Written(copy), written);
    }
}

// Gives the message of the exception, or a fixed text if none came, so that a missing exception
// fails as a plain string comparison. The record belongs to the caller, who can look at what a
// failed Read left in it.
template <typename Record> std::string ReadError(const std::string& xml, Record& record)
{
    pugi::xml_document document;
    try
    {
        record.Read(Parse(document, xml));
    }
    catch (const XXmlError& error)
    {
        return error.what();
    }
    return "no error";
}

// The same for writing: the element made up to the exception is dropped with its document.
std::string WriteError(const ISerializable& record)
{
    try
    {
        Written(record);
    }
    catch (const XXmlError& error)
    {
        return error.what();
    }
    return "no error";
}

// An enumeration field holding a number without a text makes Write throw, naming the enumeration.
template <typename Record> struct BadEnum
{
    // Enumerations are held as plain numbers, so a row can point at the field and store a value
    // that has no text.
    s32 Record::*field;
    s32 number;
    const char* enumeration;
};

template <typename Record> void ExpectWriteErrors(std::initializer_list<BadEnum<Record>> cases)
{
    for (const BadEnum<Record>& c : cases)
    {
        // A new record for each row: only the chosen field is wrong, so the message has to come
        // from that one.
        Record record;
        record.*(c.field) = c.number;
        EXPECT_EQ(WriteError(record), std::string("Bad value for '") + c.enumeration + "'");
    }
}
} // namespace

TEST(Records, Scene)
{
    // What Write gives for a record left at its defaults. Identifiers, enumerations and vectors
    // are written each time; strings, flags and the order appear only when they differ from their
    // defaults.
    const std::string emptyScene =
        "<R uid=\"" + ZERO +
        "\" skipcomics=\"auto\" hint=\"auto\" skip=\"auto\" help=\"auto\" inventory=\"auto\" strategy=\"auto\" "
        "scenetype=\"none\" frmsize=\"0;0\" pk_effect=\"popup\" pk_zoom_start=\"0;0\" pk_origin=\"0;0\" _parentuid=\"" +
        ZERO + "\" prev_ho_scene_uid=\"" + ZERO + "\"/>";
    RunCases<MScene>({
        {"<Scene/>",
         [](const MScene& s)
         {
             EXPECT_TRUE(s.uid.IsNull());
             for (s32 mode : {s.skipcomics, s.hint, s.skip, s.help, s.inventory, s.strategy})
                 EXPECT_EQ(mode, 0);
             EXPECT_EQ(s.scenetype, 0);
             EXPECT_EQ(s.pk_effect, 0);
             // A missing order is -1, not 0, so an explicit 0 can be told apart from none.
             EXPECT_EQ(s.order, -1);
             EXPECT_FALSE(s.pk_closebtn || s.pk_amorphous || s.dragdropmode);
         },
         emptyScene},
        {"<Scene scenetype=\"HO\" skipcomics=\"True\"/>",
         [](const MScene& s)
         {
             // Enumeration texts are compared with their case: "HO" is not "ho" and "True" is not
             // "true". For these fields an unknown text quietly gives the default, and the record
             // is written as if it had been absent.
             EXPECT_EQ(s.scenetype, 0);
             EXPECT_EQ(s.skipcomics, 0);
         },
         emptyScene},
        {"<Scene uid=\"" + G1 +
             "\" music=\"m1\" skipcomics=\"true\" hint=\"false\" skip=\"true\" help=\"false\" inventory=\"true\" "
             "strategy=\"false\" scenetype=\"ho\" frmsize=\"800;600\" pk_effect=\"zoom_d\" pk_zoom_start=\"1;2\" "
             "pk_origin=\"3;4\" pk_closebtn=\"True\" pk_amorphous=\"1\" order=\"5\" _title=\"Hall\" _doc=\"d\" "
             "_tags=\"b a\" _parentuid=\"" +
             G2 + "\" _parent=\"P\" dragdropmode=\"yes\" prev_ho_scene_uid=\"" + G1 + "\"/>",
         [](const MScene& s)
         {
             EXPECT_EQ(s.uid.ToString(), G1);
             // The same attribute in lower case is recognised and gives 3.
             EXPECT_EQ(s.scenetype, 3);
             EXPECT_EQ(s.pk_effect, 3);
             EXPECT_EQ(s.frmsize, Vec2f(800, 600));
             EXPECT_EQ(s.order, 5);
             // Flags are more lenient than enumerations: "True", "1" and "yes" all read as true,
             // and each is written back as "True".
             EXPECT_TRUE(s.pk_closebtn && s.pk_amorphous && s.dragdropmode);
             // Tags are kept in sorted order, so "b a" in the input becomes "a b" in the output.
             EXPECT_EQ(s._tags, (TTags{"a", "b"}));
         },
         "<R uid=\"" + G1 +
             "\" music=\"m1\" skipcomics=\"true\" hint=\"false\" skip=\"true\" help=\"false\" inventory=\"true\" "
             "strategy=\"false\" scenetype=\"ho\" frmsize=\"800;600\" pk_effect=\"zoom_d\" pk_zoom_start=\"1;2\" "
             "pk_origin=\"3;4\" pk_closebtn=\"True\" pk_amorphous=\"True\" order=\"5\" _title=\"Hall\" _doc=\"d\" "
             "_tags=\"a b\" _parentuid=\"" +
             G2 + "\" _parent=\"P\" dragdropmode=\"True\" prev_ho_scene_uid=\"" + G1 + "\"/>"},
    });

    // Numbers past the end of an enumeration and below its start both make Write throw. The
    // message carries the name of the enumeration, which differs from the name of the field.
    ExpectWriteErrors<MScene>({{&MScene::scenetype, 7, "SceneType"},
                               {&MScene::skipcomics, 3, "ComicsMode"},
                               {&MScene::pk_effect, -1, "PocketEffectType"}});
}

TEST(Records, Widget)
{
    RunCases<MWidget>({
        {"<Widget/>",
         [](const MWidget& w)
         {
             // These three flags are true when absent, so Write leaves them out while true and
             // writes them only as "False".
             EXPECT_TRUE(w.shade && w.vis && w.i_tex_filter);
             EXPECT_FALSE(w.cli || w.i_cli || w.i_alpha || w.i_rgba || w.ignoremmov);
             // A widget without a scale gets 0;0, not 1;1.
             EXPECT_EQ(w.scale, Vec2f(0, 0));
             EXPECT_EQ(w.rgba, TColor_t(0, 0, 0, 0));
             // The default of this enumeration is 2, written as "auto", while the default of blend
             // is 0, written as "norm".
             EXPECT_EQ(w.tex_filter, 2);
             EXPECT_EQ(w.blend, 0);
             EXPECT_TRUE(w.area.empty());
         },
         "<R uid=\"" + ZERO +
             "\" xy=\"0;0\" pivot=\"0;0\" size=\"0;0\" scale=\"0;0\" angle=\"0\" blend=\"norm\" tex_filter=\"auto\" "
             "rgba=\"0;0;0;0\" img=\"" +
             ZERO + "\" rollimg=\"" + ZERO + "\"/>"},
        {"<Widget tex_filter=\"yes\" vis=\"true\"><Attr id=\"vis\">false</Attr><Attr id=\"cli\">false</Attr>"
         "<Attr id=\"shade\">False</Attr></Widget>",
         [](const MWidget& w)
         {
             // "yes" works for flags but is no text of this enumeration, so the field falls back
             // to 2.
             EXPECT_EQ(w.tex_filter, 2);
             // A value can come from an attribute or from an Attr child with that id. Here both
             // are given and the attribute wins: true over false.
             EXPECT_TRUE(w.vis);
             // There is no shade attribute, so the Attr child supplies the value. Write then puts
             // it into an attribute; the child form is not written. The cli child gives the
             // default and therefore leaves no trace.
             EXPECT_FALSE(w.shade);
         },
         "<R uid=\"" + ZERO +
             "\" shade=\"False\" xy=\"0;0\" pivot=\"0;0\" size=\"0;0\" scale=\"0;0\" angle=\"0\" blend=\"norm\" "
             "tex_filter=\"auto\" rgba=\"0;0;0;0\" img=\"" +
             ZERO + "\" rollimg=\"" + ZERO + "\"/>"},
        {"<Widget uid=\"" + G1 +
             "\" id=\"door\" subclass=\"text\" xy=\"10;20\" pivot=\"1;1\" z=\"0.5\" size=\"64;32\" scale=\"1;1\" "
             "angle=\"90\" area=\"0;0 10;0 10;10\" vis=\"False\" cli=\"True\" i_cli=\"y\" blend=\"alphatest\" "
             "tex_filter=\"false\" i_tex_filter=\"False\" i_alpha=\"on\" rgba=\"255;128;0;255\" i_rgba=\"1\" img=\"" +
             G2 + "\" rollimg=\"" + G1 +
             "\" ignoremmov=\"True\" cursor=\"hand\" s_click=\"a()\" s_enter=\"b()\" s_leave=\"c()\" _doc=\"x\" "
             "_tags=\"t\"/>",
         [](const MWidget& w)
         {
             EXPECT_EQ(w.id, "door");
             // The file holds degrees and the record radians: 90 becomes 1.5707964 and is written
             // as 90 again, without rounding digits.
             EXPECT_FLOAT_EQ(w.angle.GetRadians(), 1.5707964f);
             // Points are separated by blanks and the coordinates of a point by a semicolon.
             EXPECT_EQ(w.area, (TPoints{{0, 0}, {10, 0}, {10, 10}}));
             EXPECT_EQ(w.blend, 4);
             // "false" is 1 here, so this field must not be tested like a flag.
             EXPECT_EQ(w.tex_filter, 1);
             EXPECT_EQ(w.rgba, TColor_t(255, 128, 0, 255));
             EXPECT_FLOAT_EQ(w.z, 0.5f);
         },
         "<R uid=\"" + G1 +
             "\" id=\"door\" subclass=\"text\" xy=\"10;20\" pivot=\"1;1\" z=\"0.5\" size=\"64;32\" scale=\"1;1\" "
             "angle=\"90\" area=\"0;0 10;0 10;10\" vis=\"False\" cli=\"True\" i_cli=\"True\" blend=\"alphatest\" "
             "tex_filter=\"false\" i_tex_filter=\"False\" i_alpha=\"True\" rgba=\"255;128;0;255\" i_rgba=\"True\" "
             "img=\"" +
             G2 + "\" rollimg=\"" + G1 +
             "\" ignoremmov=\"True\" cursor=\"hand\" s_click=\"a()\" s_enter=\"b()\" s_leave=\"c()\" _doc=\"x\" "
             "_tags=\"t\"/>"},
    });
    // 5 follows "alphatest", which is 4, and 3 follows "auto", which is 2.
    ExpectWriteErrors<MWidget>({{&MWidget::blend, 5, "Blending"}, {&MWidget::tex_filter, 3, "TextureFilteringMode"}});
}

TEST(Records, Animator)
{
    // The identifiers that open the expected element when no optional attribute stands between
    // them.
    const std::string base = "<R uid=\"" + ZERO + "\" scene_uid=\"" + ZERO + "\" next=\"" + ZERO + "\" ";
    RunCases<MEffectBase>({
        {"<Animator animatortype=\"script\"/>",
         [](const MEffectBase& a)
         {
             EXPECT_EQ(a.animatortype, 2);
             // A missing field name is not an error: it gives 0, which has the text "badvalue" and
             // is written that way.
             EXPECT_EQ(a.animatorfield, 0);
             EXPECT_EQ(a.envelope, 0);
             // Both end values default to 1. That is why a_end="1" in the next row is dropped from
             // the output while p_end="2" is kept.
             EXPECT_EQ(a.a_end, 1.0f);
             EXPECT_EQ(a.p_end, 1.0f);
             EXPECT_EQ(a.a_start + a.p_start + a.speed, 0.0f);
             EXPECT_EQ(a.start + a.duration, 0);
             EXPECT_FALSE(a.auto_p_s || a.r_before);
         },
         base + "animatortype=\"script\" animatorfield=\"badvalue\" envelope=\"linear\"/>"},
        {"<Animator animatortype=\"bad_animator_type\" animatorfield=\"Alpha\" envelope=\"rnd\" start=\"500\" "
         "duration=\"3000000000\" speed=\"0.25\" a_end=\"1\" p_end=\"2\" r_before=\"True\" _name=\"glow\"/>",
         [](const MEffectBase& a)
         {
             // This odd text is a real member of the enumeration with the number 0, so it
             // satisfies the required attribute.
             EXPECT_EQ(a.animatortype, 0);
             // "Alpha" fails on its capital letter and gives the default.
             EXPECT_EQ(a.animatorfield, 0);
             EXPECT_EQ(a.envelope, 3);
             EXPECT_EQ(a.start, 500);
             // 3000000000 does not fit a signed 32-bit number and is held at the largest one,
             // 2147483647; it does not wrap to a negative duration.
             EXPECT_EQ(a.duration, 2147483647);
         },
         "<R uid=\"" + ZERO + "\" scene_uid=\"" + ZERO +
             "\" _name=\"glow\" start=\"500\" duration=\"2147483647\" speed=\"0.25\" next=\"" + ZERO +
             "\" p_end=\"2\" r_before=\"True\" animatortype=\"bad_animator_type\" animatorfield=\"badvalue\" "
             "envelope=\"rnd\"/>"},
    });

    // Values other than the defaults, so that a field reset by the failed Read could be told from
    // one it never reached.
    MEffectBase animator;
    animator.envelope = 4;
    animator._doc = "kept";
    // The animator type is required, so unlike the other enumerations here an unknown text throws.
    // The message gives the text and the property name, not the attribute name.
    EXPECT_EQ(ReadError("<Animator uid=\"" + G1 + "\" animatortype=\"Envelope\" envelope=\"sin\"/>", animator),
              "Bad value 'Envelope' for property '_AnimatorType'");
    // The fields before the required enumeration are read; those after it keep what they held.
    EXPECT_EQ(animator.uid.ToString(), G1);
    // The element does hold envelope="sin", but Read threw before it got there. A record whose
    // Read failed is therefore a mix of new and old values.
    EXPECT_EQ(animator.envelope, 4);
    EXPECT_EQ(animator._doc, "kept");
    EXPECT_EQ(ReadError("<Animator/>", animator),
              "Missing required attribute 'animatortype' for property '_AnimatorType'");
    // An empty attribute is reported as missing, not as a bad value.
    EXPECT_EQ(ReadError("<Animator animatortype=\"\"/>", animator),
              "Missing required attribute 'animatortype' for property '_AnimatorType'");
    // Each number is one that has no text in its enumeration; envelope 4 above is still a value
    // the record can hold, 5 is not.
    ExpectWriteErrors<MEffectBase>({{&MEffectBase::animatortype, 6, "_AnimatorType"},
                                    {&MEffectBase::animatorfield, 13, "AnimatorField"},
                                    {&MEffectBase::envelope, 5, "EnvelopeType"}});
}

TEST(Records, Texture)
{
    RunCases<MTexture>({
        {"<Texture uid=\"" + G1 + "\" file=\"door\" rawsz=\"512\" format=\"jpg24+8\" mip=\"True\"/>",
         [](const MTexture& t)
         {
             // The plus sign belongs to the format's text; the whole of "jpg24+8" stands for 1.
             EXPECT_EQ(t.format, 1);
             // A single number fills only the first component and the second stays 0, so "512" is
             // written back as "512;0".
             EXPECT_EQ(t.rawsz, Vec2i(512, 0));
             EXPECT_TRUE(t.mip);
             EXPECT_FALSE(t.text);
         },
         "<R uid=\"" + G1 +
             "\" file=\"door\" rawsz=\"512;0\" resize=\"0;0\" border=\"0;0\" mip=\"True\" format=\"jpg24+8\"/>"},
        {"<Texture format=\"dxt5\" border=\"1;2\" text=\"true\" _title=\"t\" _tags=\"x\"/>",
         [](const MTexture& t) { EXPECT_EQ(t.format, 4); },
         "<R uid=\"" + ZERO +
             "\" rawsz=\"0;0\" resize=\"0;0\" border=\"1;2\" text=\"True\" format=\"dxt5\" _title=\"t\" _tags=\"x\""
             "/>"},
    });

    MTexture texture;
    // The format is required as well: an unknown text and a missing one throw, each with its own
    // message.
    EXPECT_EQ(ReadError("<Texture format=\"png\"/>", texture), "Bad value 'png' for property 'Format'");
    EXPECT_EQ(ReadError("<Texture file=\"a\"/>", texture), "Missing required attribute 'format' for property 'Format'");
    // "dxt5" is 4, so 5 is the first number past it.
    ExpectWriteErrors<MTexture>({{&MTexture::format, 5, "Format"}});
}

TEST(Records, CursorInfo)
{
    RunCases<MCursorInfo>({
        {"<Cursor uid=\"" + G1 + "\" id=\"arrow\" _title=\"Arrow\" img=\"" + G2 +
             "\" hotspot=\"3;4.5\" scale=\"1;2\"/>",
         [](const MCursorInfo& c)
         {
             EXPECT_EQ(c.id, "arrow");
             EXPECT_EQ(c.img, TTextureGuid::FromString(G2));
             // Fractions survive the round trip, and whole numbers are written without a decimal
             // point: "3;4.5".
             EXPECT_EQ(c.hotspot, Vec2f(3, 4.5f));
             EXPECT_EQ(c.scale, Vec2f(1, 2));
         },
         "<R uid=\"" + G1 + "\" id=\"arrow\" _title=\"Arrow\" img=\"" + G2 + "\" hotspot=\"3;4.5\" scale=\"1;2\"/>"},
        // Without a scale the cursor is drawn with no size; an empty name and title are not written.
        {"<Cursor/>", [](const MCursorInfo& c) { EXPECT_EQ(c.scale, Vec2f(0, 0)); },
         "<R uid=\"" + ZERO + "\" img=\"" + ZERO + "\" hotspot=\"0;0\" scale=\"0;0\"/>"},
    });
}

TEST(Records, Item)
{
    RunCases<MItem>({
        {"<Item type=\"compo\" Id=\"key\" DragIcon=\"k\"/>",
         [](const MItem& i)
         {
             // Items are consumed unless the file says otherwise, so Write mentions consume only
             // when it is false.
             EXPECT_TRUE(i.consume);
             // The type comes first in the input but last in the output: Write uses the record's
             // own order of fields, not that of the element it read.
             EXPECT_EQ(i.type, 2);
             EXPECT_EQ(i.Id, "key");
         },
         "<R uid=\"" + ZERO + "\" Id=\"key\" DragIcon=\"k\" tex=\"" + ZERO + "\" type=\"compo\"/>"},
        {"<Item consume=\"False\" plural=\"True\" multiquest=\"1\" sl=\"s\" type=\"Group\"/>",
         [](const MItem& i)
         {
             EXPECT_FALSE(i.consume);
             // "Group" is not a known type and becomes 0, so the output says "norm" and the
             // original text is lost.
             EXPECT_EQ(i.type, 0);
         },
         "<R uid=\"" + ZERO + "\" tex=\"" + ZERO +
             "\" sl=\"s\" plural=\"True\" consume=\"False\" multiquest=\"True\" type=\"norm\"/>"},
    });
    ExpectWriteErrors<MItem>({{&MItem::type, 3, "ItemType"}});
}

TEST(Records, Quest)
{
    RunCases<MQuest>({
        {"<Quest obj=\"yesno\"/>",
         [](const MQuest& q)
         {
             // The highest objective number with a text; the error row below uses 10.
             EXPECT_EQ(q.obj, 9);
             // Both flags are true when absent, while vis and restart are false.
             EXPECT_TRUE(q.enabled && q.show_hint);
             EXPECT_FALSE(q.vis || q.restart);
             EXPECT_EQ(q.check_order + q.deporder, 0);
         },
         "<R uid=\"" + ZERO + "\" scene=\"" + ZERO + "\" award=\"" + ZERO + "\" multiuse_target=\"" + ZERO +
             "\" obj=\"yesno\" endsceneuid=\"" + ZERO + "\" _xy=\"0;0\"/>"},
        {"<Quest uid=\"" + G1 + "\" enabled=\"False\" show_hint=\"False\" id=\"q\" vis=\"True\" scene=\"" + G2 +
             "\" check_name=\"c\" check_order=\"3\" restart=\"True\" obj=\"finditem\" objparam=\"p\" s_start=\"a\" "
             "s_end=\"b\" d_before=\"x\" d_inprogress=\"y\" d_after=\"z\" deporder=\"-2\" _doc=\"d\" _tags=\"t\" "
             "_xy=\"5;6\"/>",
         [](const MQuest& q)
         {
             EXPECT_EQ(q.obj, 3);
             // Negative orders are kept, and only a zero is left out of the output.
             EXPECT_EQ(q.deporder, -2);
             EXPECT_EQ(q.scene.ToString(), G2);
         },
         "<R uid=\"" + G1 + "\" enabled=\"False\" show_hint=\"False\" id=\"q\" vis=\"True\" scene=\"" + G2 +
             "\" award=\"" + ZERO + "\" multiuse_target=\"" + ZERO +
             "\" check_name=\"c\" check_order=\"3\" restart=\"True\" obj=\"finditem\" objparam=\"p\" s_start=\"a\" "
             "s_end=\"b\" endsceneuid=\"" +
             ZERO +
             "\" d_before=\"x\" d_inprogress=\"y\" d_after=\"z\" deporder=\"-2\" _doc=\"d\" _tags=\"t\" _xy=\"5;6\""
             "/>"},
    });
    ExpectWriteErrors<MQuest>({{&MQuest::obj, 10, "ObjectiveType"}});
}

TEST(Records, HiddenObject)
{
    // The two runs of identifiers are separate strings because the optional found attribute is
    // written between them.
    const std::string zeros = "uid=\"" + ZERO + "\" w_uid=\"" + ZERO + "\" ";
    const std::string widgets = "keywidget=\"" + ZERO + "\" lockwidget=\"" + ZERO + "\" pocketscene=\"" + ZERO + "\" ";
    RunCases<MHiddenObject>({
        {"<Object difficulty=\"hard\" type=\"Drag\"/>",
         [](const MHiddenObject& o)
         {
             // "hard" is unknown and gives the default of this enumeration, which is 2, "both",
             // not 0. An unknown difficulty thus never turns into the first value.
             EXPECT_EQ(o.difficulty, 2);
             // For the type the fallback is 0, "norm", again because of the capital letter.
             EXPECT_EQ(o.type, 0);
         },
         "<R " + zeros + widgets + "type=\"norm\" difficulty=\"both\"/>"},
        {"<Object type=\"click\" difficulty=\"challenge\" found=\"True\" s_drop=\"d()\"/>",
         [](const MHiddenObject& o)
         {
             EXPECT_EQ(o.difficulty, 1);
             EXPECT_EQ(o.type, 3);
             EXPECT_TRUE(o.found);
         },
         "<R " + zeros + "found=\"True\" " + widgets + "s_drop=\"d()\" type=\"click\" difficulty=\"challenge\"/>"},
    });
    // "click" is 3 and "both" is 2, so these are the first numbers past them.
    ExpectWriteErrors<MHiddenObject>(
        {{&MHiddenObject::type, 4, "Type"}, {&MHiddenObject::difficulty, 3, "Difficulty"}});
}

TEST(Records, Dependency)
{
    const std::string ids = "uid=\"" + ZERO + "\" parentuid=\"" + ZERO + "\" ";
    RunCases<MDependency>({
        {"<Depend/>",
         [](const MDependency& d)
         {
             // An empty element already describes a full dependency: it always repeats and its
             // action is "run". Only override defaults to 0, "calc".
             EXPECT_EQ(d.repeat, 2);
             EXPECT_EQ(d.action, 8);
             EXPECT_EQ(d.override, 0);
             EXPECT_TRUE(d.no_inv && d.no_q);
         },
         "<R " + ids + "override=\"calc\" repeat=\"always\" action=\"run\"/>"},
        {"<Depend repeat=\"Once\" action=\"msg\" override=\"false\" no_q=\"False\" expr=\"e\"/>",
         [](const MDependency& d)
         {
             // "Once" with a capital is not recognised, so the dependency falls back to "always",
             // the opposite of what the text suggests.
             EXPECT_EQ(d.repeat, 2);
             EXPECT_EQ(d.action, 4);
             // For override, "false" is 2 and absence is 0, so the two must not be treated alike.
             EXPECT_EQ(d.override, 2);
         },
         "<R " + ids + "expr=\"e\" override=\"false\" repeat=\"always\" action=\"msg\" no_q=\"False\"/>"},
    });
    // The highest numbers with a text are 2 for override, 2 for repeat and 8 for action.
    ExpectWriteErrors<MDependency>({{&MDependency::override, 3, "Override"},
                                    {&MDependency::repeat, 3, "Repetition"},
                                    {&MDependency::action, 9, "Action"}});
}

TEST(Records, DropRecordsAndLinks)
{
    // A drop target that was not given is still written, as the zero identifier between the drag
    // identifier and the name.
    RunCases<MDragDropInventoryInfo>({
        {"<ItemDrop uid=\"" + G1 + "\" draguid=\"" + G2 + "\" name=\"n\" s_drop=\"a\" s_cancel=\"b\" s_baddrop=\"c\"/>",
         [](const MDragDropInventoryInfo& d) { EXPECT_EQ(d.draguid.ToString(), G2); },
         "<R uid=\"" + G1 + "\" draguid=\"" + G2 + "\" dropuid=\"" + ZERO +
             "\" name=\"n\" s_drop=\"a\" s_cancel=\"b\" s_baddrop=\"c\"/>"},
    });
    RunCases<MDragDropWidgetInfo>({
        {"<DragDrop uid=\"" + G1 + "\" dropclickable=\"True\"/>",
         [](const MDragDropWidgetInfo& d) { EXPECT_TRUE(d.dropclickable); },
         "<R draguid=\"" + ZERO + "\" dropuid=\"" + ZERO + "\" dropclickable=\"True\"/>"},
    });
    RunCases<MNavLink>({
        {"<Edge exprguid=\"" + G1 + "\" startid=\"a\" endid=\"b\" startuid=\"" + G2 + "\"/>",
         [](const MNavLink& l)
         {
             // Links allow the way back and resize themselves unless told otherwise.
             EXPECT_TRUE(l.allowreverse && l.autoresize);
             // This field is compared with a plain string, and when empty it is left out, as the
             // second row shows. The other identifiers of the link are written as zeros when
             // unset.
             EXPECT_EQ(l.exprguid, G1);
         },
         "<R uid=\"" + ZERO + "\" exprguid=\"" + G1 + "\" startid=\"a\" startuid=\"" + G2 + "\" startw=\"" + ZERO +
             "\" endid=\"b\" enduid=\"" + ZERO + "\" endw=\"" + ZERO + "\"/>"},
        {"<Edge allowreverse=\"False\" autoresize=\"no\" id=\"x\"/>",
         [](const MNavLink& l) { EXPECT_FALSE(l.allowreverse || l.autoresize); },
         "<R uid=\"" + ZERO + "\" id=\"x\" startuid=\"" + ZERO + "\" startw=\"" + ZERO + "\" enduid=\"" + ZERO +
             "\" endw=\"" + ZERO + "\" allowreverse=\"False\" autoresize=\"False\"/>"},
    });
}

TEST(Records, SoundEvent)
{
    RunCases<MSoundEvent>({
        {"<Sound soundtype=\"Music\" env=\"underground\"/>",
         [](const MSoundEvent& s)
         {
             // "Music" is unknown because of its capital, so the sound counts as an "effect",
             // number 0.
             EXPECT_EQ(s.soundtype, 0);
             EXPECT_EQ(s.env, 2);
             // All three times default to zero, which keeps them out of the expected element.
             EXPECT_EQ(s.fade + s.musicfade_t + s.musicfade_k, 0.0f);
             EXPECT_FALSE(s.loop || s.randompos || s.autostart || s._script_added);
         },
         "<R uid=\"" + ZERO + "\" soundtype=\"effect\" env=\"underground\" _stage=\"none\"/>"},
        {"<Sound code=\"door\" file=\"d.ogg\" volume=\"0.5,1\" delay=\"1\" pause=\"2\" pan=\"-1,1\" loop=\"True\" "
         "fade=\"0.5\" soundtype=\"ambient\" _stage=\"done\" _title_ru=\"r\" _script_added=\"True\"/>",
         [](const MSoundEvent& s)
         {
             // The volume stays the text from the file: Read does not split or convert the two
             // numbers.
             EXPECT_EQ(s.volume, "0.5,1");
             EXPECT_EQ(s.soundtype, 1);
             // "done" is the last stage with a text, so 4 makes Write throw.
             EXPECT_EQ(s._stage, 3);
         },
         "<R uid=\"" + ZERO +
             "\" code=\"door\" file=\"d.ogg\" volume=\"0.5,1\" delay=\"1\" pause=\"2\" pan=\"-1,1\" loop=\"True\" "
             "fade=\"0.5\" soundtype=\"ambient\" env=\"indoor\" _stage=\"done\" _title_ru=\"r\" "
             "_script_added=\"True\"/>"},
    });
    ExpectWriteErrors<MSoundEvent>({{&MSoundEvent::soundtype, 3, "SoundType"},
                                    {&MSoundEvent::env, 3, "EnvType"},
                                    {&MSoundEvent::_stage, 4, "EditStage"}});
}

TEST(Records, IntlString)
{
    RunCases<MIntlString>({
        {"<String uid=\"" + G1 + "\" en=\"Hello\"/>",
         [](const MIntlString& s)
         {
             EXPECT_EQ(s.en, "Hello");
             // Languages absent from the element stay empty, and Write leaves them out instead of
             // writing empty attributes.
             EXPECT_TRUE(s.ru.empty() && s.fr.empty() && s.de.empty() && s.es.empty() && s.jp.empty());
             EXPECT_EQ(s.uitype, 0);
         },
         "<R uid=\"" + G1 + "\" en=\"Hello\" uitype=\"none\"/>"},
        {"<String uitype=\"balloon\" type=\"TITLE\" ru=\"\xD0\x9F\" jp=\"j\"/>",
         [](const MIntlString& s)
         {
             // The types go up to 4, since 5 is the number used for the error below.
             EXPECT_EQ(s.uitype, 3);
             // The two UTF-8 bytes of one character pass through reading and writing unchanged,
             // not as an escape.
             EXPECT_EQ(s.ru, "\xD0\x9F");
         },
         "<R uid=\"" + ZERO + "\" type=\"TITLE\" ru=\"\xD0\x9F\" jp=\"j\" uitype=\"balloon\"/>"},
        {"<String uitype=\"dialog\"/>", [](const MIntlString& s) { EXPECT_EQ(s.uitype, 0); },
         "<R uid=\"" + ZERO + "\" uitype=\"none\"/>"},
    });
    ExpectWriteErrors<MIntlString>({{&MIntlString::uitype, 5, "MessageType"}});
}

TEST(Records, GameConfig)
{
    RunCases<MGameConfig>({
        {"<Config/>",
         [](const MGameConfig& c)
         {
             // A file without a version gives 0, which is left out again on writing.
             EXPECT_EQ(c.conf_version, 0);
             EXPECT_TRUE(c.customcursor && c.fullscreen && c.widescreen);
             // The volumes have their own defaults, 0.5 for music and 0.75 for the other two. In
             // the next row music_vol="0.25" is written, while the untouched volumes are not.
             EXPECT_EQ(c.music_vol, 0.5f);
             EXPECT_EQ(c.fx_vol, 0.75f);
             // The one attribute in the expected text is _restartoptions: unlike the other flags
             // it is written even at its default, "False".
             EXPECT_EQ(c.env_vol, 0.75f);
         },
         "<R _restartoptions=\"False\"/>"},
        {"<Config conf_version=\"8\" fullscreen=\"False\" music_vol=\"0.25\" last_player=\"Ann\" "
         "_restartscene=\"INTRO/HALL\" _restartoptions=\"True\"/>",
         [](const MGameConfig& c)
         {
             // Full screen is on by default, so only switching it off leaves an attribute in the
             // file.
             EXPECT_FALSE(c.fullscreen);
             EXPECT_EQ(c.last_player, "Ann");
         },
         "<R conf_version=\"8\" fullscreen=\"False\" music_vol=\"0.25\" last_player=\"Ann\" "
         "_restartscene=\"INTRO/HALL\" _restartoptions=\"True\"/>"},
    });
}
