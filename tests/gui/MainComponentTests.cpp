/*
 * Drives the converter's main panel through its calls and checks its state, its layout, its
 * painted pixels and the files it writes. The fixture tests begin with a newly built panel and a
 * temporary folder of dumps that load as four rows, and later steps of a test build on the rows
 * left by earlier ones. Clicks and the end of a conversion reach the panel as queued messages, so
 * a test pumps the message loop before it looks at their effects. A conversion also needs its
 * worker joined first. The look-and-feel tests call the drawing and font methods directly, without
 * a panel.
 */
#include "GuiTestSupport.h"

#include <app/ConverterLookAndFeel.h>
#include <app/MainComponent.h>
#include <import/CollectionReader.h>
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>
#include <toolkit/gui/Quorrin_AlertWithTextbox.h>
#include <toolkit/gui/Quorrin_GlobalStyleSheet.h>

using namespace fixtures;
namespace Style = quorrin::gui::GlobalStyleSheet;
using quorrin::gui::test::argbAt;
using quorrin::gui::test::renderComponent;

namespace
{

/** The application's look-and-feel installed as the default, as the program does. */
class MainPanel : public testing::Test
{
protected:
    // The look-and-feel is installed before the panel is built, so whatever the panel's parts take
    // from the default while they are constructed comes from it. At the design size the panel's
    // content is not scaled, which lets the tests use design coordinates as pixel positions.
    void SetUp() override
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        main = std::make_unique<MainComponent>();
        main->setSize (MainComponent::designWidth, MainComponent::designHeight);
        writeDumps();
    }

    // The order matters. The panel goes first, then the messages still queued run out here rather
    // than in the next test, and last the default is cleared, because it points at a member that
    // is destroyed with the fixture. Passing nullptr brings back the framework's own default.
    void TearDown() override
    {
        main = nullptr;
        pump();
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    MainComponent::Content& panel() { return main->getContent(); }

    // Writes two .syx files with three patches and one patch, and a text file that is to be passed
    // over. Loaded together they give rows 0 to 3: BRASS 1, SOFT PAD, SPLIT, WARM. Tests refer to
    // rows by these indexes, so a change here shifts their expectations.
    void writeDumps()
    {
        folder.write (
            "dumps/Brass Bank.syx",
            concat ({ single (pellidor, 1, singleData ("BRASS 1", 1)), single (pellidor, 2, singleData ("SOFT PAD", 2)),
                      multi (pellidor, 3, multiData (pellidor, "SPLIT", { 1, 2 })) }));
        folder.write ("dumps/Pad.syx", single (xpander, 7, singleData ("WARM", 5)));
        folder.write ("dumps/notes.txt", { 'x' });
    }

    // Hands over the folder rather than its files, so the panel has to look inside it and pick out
    // the .syx files itself.
    void addDumps() { panel().addFiles ({ folder / "dumps" }); }

    /** Lets queued messages (asynchronous clicks, completion messages) arrive. */
    static void pump (int milliseconds = 20)
    {
        // The loop runs for the given time; it does not wait for a particular message. Work on
        // another thread must therefore be joined before the call, or its message might come too
        // late.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    juce::String status() { return panel().getStatusLabel().getText(); }

    // Copies the names in row order, so that one comparison covers count, order and content.
    juce::StringArray rowNames()
    {
        juce::StringArray names;

        for (const auto& item : panel().getItems())
            names.add (item.name);

        return names;
    }

    // Finds the alert by its type among the panel's direct children; nullptr means that none is
    // open. Look it up again after a button press, since the alert then leaves the panel.
    quorrin::gui::AlertWithTextbox* renameAlert()
    {
        for (auto* child : panel().getChildren())
            if (auto* alert = dynamic_cast<quorrin::gui::AlertWithTextbox*> (child))
                return alert;

        return nullptr;
    }

    // Presses a button of the open alert, found by its component name. A failed ASSERT leaves only
    // this helper, not the calling test, so the caller goes on and its own checks must notice that
    // nothing was pressed.
    void pressAlertButton (const juce::String& name)
    {
        auto* alert = renameAlert();
        ASSERT_NE (alert, nullptr);
        juce::Button* button = nullptr;

        for (auto* child : alert->getChildren())
            if (child->getName() == name)
                button = dynamic_cast<juce::Button*> (child);

        ASSERT_NE (button, nullptr) << name;
        // The click is posted as a message, so the alert reacts during the pump that follows and
        // not inside this call.
        button->triggerClick();
        pump();
    }

    // Members are destroyed in reverse order, so the look-and-feel outlives the other two.
    ConverterLookAndFeel lookAndFeel;
    std::unique_ptr<MainComponent> main;
    TemporaryFolder folder;
};

/** A pixel of the outline's left edge, half-way down the drop zone. */
constexpr int outlineX = 21, outlineY = 200;

} // namespace

// The collection name is filled in from the start, so it is the missing rows that keep the Convert
// button disabled here.
TEST_F (MainPanel, StartsEmptyWithTheDropHint)
{
    EXPECT_TRUE (panel().getDropHintLabel().isVisible());
    EXPECT_EQ (panel().getDropHintLabel().getText(), "Drop .syx files here");
    EXPECT_FALSE (panel().getPatchList().isVisible());
    EXPECT_EQ (panel().getCollectionNameEditor().getText(), "Untitled Collection");
    EXPECT_FALSE (panel().getConvertButton().isEnabled());
    EXPECT_EQ (panel().getConvertButton().getButtonText(), "Convert");
    EXPECT_EQ (status(), "");
}

TEST_F (MainPanel, ChildrenSitAtTheirDesignRectangles)
{
    struct Case
    {
        const char* what;
        juce::Component* component;
        juce::Rectangle<int> bounds;
    };

    // The numbers depend on each other. The list spans y 72 to 338 and so stays inside the drop
    // zone, which spans 64 to 340. The convert button is centred: 147 + 148 / 2 = 221, half of the
    // width 442.
    const Case cases[] = {
        { "help", &panel().getHelpButton(), { 402, 12, 28, 28 } },
        { "list", &panel().getPatchList(), { 20, 72, 402, 266 } },
        { "drop hint", &panel().getDropHintLabel(), { 20, 60, 402, 290 } },
        { "name", &panel().getCollectionNameEditor(), { 20, 388, 402, 28 } },
        { "status", &panel().getStatusLabel(), { 20, 500, 402, 18 } },
        { "convert", &panel().getConvertButton(), { 147, 447, 148, 36 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.component->getBounds(), c.bounds) << c.what;

    EXPECT_EQ (panel().getDropZone(), juce::Rectangle<int> (20, 64, 402, 276));

    // Twice the design size: 884 / 442 = 2 and 1040 / 520 = 2. The content keeps its 442 by 520
    // bounds and is enlarged by its transform alone, so the rectangles above hold at this size
    // too.
    main->setSize (884, 1040);
    EXPECT_EQ (panel().getBounds(), juce::Rectangle<int> (0, 0, 442, 520));
    EXPECT_EQ (panel().getTransform(), juce::AffineTransform::scale (2.0f, 2.0f));
}

// Reads single pixels of rendered images. Column 21 lies on the outline both at rest and while
// dragging; column 22 tells the one-pixel outline from the two-pixel one.
TEST_F (MainPanel, OutlineShowsDraggingAndHidesBehindAlerts)
{
    const auto idle = renderComponent (*main);
    const auto idleEdge = juce::Colour (argbAt (idle, outlineX, outlineY));
    // The resting outline is only required to be brighter than the fill, with equal red and blue.
    // That separates it from the yellow used while dragging, whose red is 0xff and blue 0x47.
    EXPECT_GT (idleEdge.getBrightness(), Style::n_DarkestGrey.getBrightness());
    EXPECT_EQ (idleEdge.getRed(), idleEdge.getBlue()) << "white, not yellow";
    EXPECT_EQ (argbAt (idle, 22, outlineY), Style::n_DarkestGrey.getARGB()) << "one pixel wide";
    // Column 5 lies left of the drop zone and the controls, so it shows the bare background. The
    // two probes at y 440 and 420 enclose the upper edge of the bottom band.
    EXPECT_EQ (argbAt (idle, 5, 440), Style::MediumGrey.getARGB()) << "bottom band";
    EXPECT_EQ (argbAt (idle, 5, 420), Style::n_DarkestGrey.getARGB());

    // One .syx file among others is enough to accept a drag, and so is a folder. A text file alone
    // or an empty list is refused.
    EXPECT_FALSE (panel().isInterestedInFileDrag ({ (folder / "dumps/notes.txt").getFullPathName() }));
    EXPECT_TRUE (panel().isInterestedInFileDrag (
        { (folder / "dumps/notes.txt").getFullPathName(), (folder / "dumps/Pad.syx").getFullPathName() }));
    EXPECT_TRUE (panel().isInterestedInFileDrag ({ (folder / "dumps").getFullPathName() }));
    EXPECT_FALSE (panel().isInterestedInFileDrag ({}));

    panel().fileDragEnter ({ (folder / "dumps").getFullPathName() }, 10, 10);
    const auto dragging = renderComponent (*main);
    EXPECT_EQ (argbAt (dragging, outlineX, outlineY), Style::n_Yellow.getARGB());
    EXPECT_NE (argbAt (dragging, 22, outlineY), Style::n_DarkestGrey.getARGB()) << "two pixels wide";

    panel().fileDragExit ({});
    EXPECT_EQ (argbAt (renderComponent (*main), outlineX, outlineY), idle.getPixelAt (outlineX, outlineY).getARGB());

    addDumps();
    // An alert needs a row to rename, which is why the dumps are loaded first.
    panel().renameItem (0);
    ASSERT_NE (renameAlert(), nullptr);
    const auto behindAlert = juce::Colour (argbAt (renderComponent (*main), outlineX, outlineY));
    // The limit leaves some room: the darkest grey is 26 of 255, about 0.1, and 0.2 stands for 51.
    EXPECT_LT (behindAlert.getBrightness(), 0.2f) << "no outline while an alert is open";
}

TEST_F (MainPanel, AddingFilesFillsTheListAndNamesTheCollection)
{
    // A path that does not exist and a file of another type lead to the same message, because
    // neither yields a .syx file to read.
    panel().addFiles ({ folder / "nothing.syx", folder / "dumps/notes.txt" });
    EXPECT_EQ (status(), "No .syx files found.");

    // This file has the right extension but no patch in it, so the search succeeds and the reading
    // finds nothing. That gives a different message, and the list and the collection name stay as
    // they were.
    folder.write ("empty/blank.syx", { 0x01, 0x02 });
    panel().addFiles ({ folder / "empty" });
    EXPECT_EQ (status(), "No Pellidor / Xpander patches found in the dropped files.");
    EXPECT_TRUE (panel().getItems().isEmpty());
    EXPECT_EQ (panel().getCollectionNameEditor().getText(), "Untitled Collection");

    addDumps();
    EXPECT_EQ (rowNames(), juce::StringArray ({ "BRASS 1", "SOFT PAD", "SPLIT", "WARM" }));
    EXPECT_EQ (status(), "Added 4 patch(es). Total: 4");
    // The first file that fills an empty list gives the collection its name, without the
    // extension.
    EXPECT_EQ (panel().getCollectionNameEditor().getText(), "Brass Bank");
    EXPECT_TRUE (panel().getPatchList().isVisible());
    EXPECT_FALSE (panel().getDropHintLabel().isVisible());
    EXPECT_TRUE (panel().getConvertButton().isEnabled());

    // A drop takes every path; the list already held rows, so the name stays.
    panel().getCollectionNameEditor().setText ("Mine", true);
    // The same path twice in one drop adds one row. WARM is already in the list from before and is
    // still added again, so duplicates are dropped within a drop but not against existing rows: 4
    // + 1 = 5.
    panel().filesDropped (
        { (folder / "dumps/Pad.syx").getFullPathName(), (folder / "dumps/Pad.syx").getFullPathName() }, 0, 0);
    EXPECT_EQ (status(), "Added 1 patch(es). Total: 5");
    EXPECT_EQ (panel().getCollectionNameEditor().getText(), "Mine");
    EXPECT_FALSE (panel().isDragging());
}

// A name of nothing but spaces or tabs counts as empty, while spaces around a real name do no
// harm.
TEST_F (MainPanel, ConvertNeedsRowsAndAName)
{
    addDumps();

    for (const auto* name : { "", "   ", "\t" })
    {
        panel().getCollectionNameEditor().setText (name, true);
        // The editor reports a text change through a queued message, so the update is called
        // directly instead of pumping the loop.
        panel().updateConvertEnabled();
        EXPECT_FALSE (panel().getConvertButton().isEnabled()) << "name '" << name << "'";
    }

    panel().getCollectionNameEditor().setText (" My Set ", true);
    panel().updateConvertEnabled();
    EXPECT_TRUE (panel().getConvertButton().isEnabled());
}

TEST_F (MainPanel, RowMenuActionsRemoveRows)
{
    addDumps();

    panel().removeItem (1);
    EXPECT_EQ (rowNames(), juce::StringArray ({ "BRASS 1", "SPLIT", "WARM" }));
    EXPECT_EQ (status(), "3 patch(es) remaining.");

    // Three rows are left, with indexes 0 to 2, so 7 must be ignored and not reach into the array.
    panel().removeItem (7); // stale index
    EXPECT_EQ (panel().getItems().size(), 3);

    panel().removeAllItems();
    EXPECT_TRUE (panel().getItems().isEmpty());
    EXPECT_EQ (status(), "List cleared.");
    EXPECT_TRUE (panel().getDropHintLabel().isVisible());
    EXPECT_FALSE (panel().getConvertButton().isEnabled());

    // A marker text: if clearing an empty list did anything to the status, the marker would be
    // gone.
    panel().getStatusLabel().setText ("unchanged", juce::dontSendNotification);
    panel().removeAllItems();
    EXPECT_EQ (status(), "unchanged");

    addDumps();
    // Taking out the last row by itself ends with the same message as clearing the list, not with
    // a count of zero.
    for (int i = 0; i < 4; ++i)
        panel().removeItem (0);
    EXPECT_EQ (status(), "List cleared.");
}

TEST_F (MainPanel, RenameAlertStoresTheTrimmedName)
{
    addDumps();

    struct Case
    {
        const char* typed;
        const char* button;
        const char* expected;
    };

    // The cases build on each other in this order. The first renames row 1 from SOFT PAD, and the
    // other two must leave that result alone: a blank name is refused and Cancel drops the typed
    // text.
    const Case cases[] = {
        { "  New Name  ", "Confirm", "New Name" },
        { "   ", "Confirm", "New Name" },
        { "Other", "Cancel", "New Name" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        const auto before = panel().getItems()[1].name;
        panel().renameItem (1);
        auto* alert = renameAlert();
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getTextEditor()->getText(), before);
        // The whole old name is selected, so typing replaces it at once.
        EXPECT_EQ (alert->getTextEditor()->getHighlightedRegion().getLength(), before.length());

        alert->getTextEditor()->setText (c.typed, false);
        pressAlertButton (c.button);
        EXPECT_EQ (panel().getItems()[1].name, c.expected);
        EXPECT_EQ (renameAlert(), nullptr) << "the alert closes";
    }

    // The row went away while the alert was open: nothing happens.
    panel().renameItem (3);
    // Row 3 is the last one, so after the removal the alert's index lies past the end and not on a
    // neighbouring row.
    panel().removeItem (3);
    renameAlert()->getTextEditor()->setText ("Late", false);
    pressAlertButton ("Confirm");
    EXPECT_EQ (rowNames(), juce::StringArray ({ "BRASS 1", "New Name", "SPLIT" }));
}

TEST_F (MainPanel, ConversionRunsOnTheWorkerAndReportsBack)
{
    addDumps();
    const auto destination = folder / "out/My Set";

    // The busy state is set before this call returns. The checks below cannot race with the
    // worker, because its completion message is not handled until the loop is pumped.
    panel().convertTo (destination, "My Set");
    EXPECT_TRUE (panel().isBusy());
    EXPECT_FALSE (panel().getConvertButton().isEnabled());
    EXPECT_EQ (panel().getConvertButton().getButtonText(), "Converting...");
    EXPECT_EQ (status(), "Converting...");

    // Renaming while the run goes on does not change what it writes.
    panel().getItemsForTesting().getReference (0).name = "Renamed Later";
    // Join first, then pump: once the worker has ended, its completion message is in the queue and
    // the pump can deliver it.
    panel().waitForWorker();
    pump();

    EXPECT_FALSE (panel().isBusy());
    EXPECT_EQ (status(), "Wrote 4 patch(es) to My Set.pellidorCol");
    EXPECT_EQ (panel().getConvertButton().getButtonText(), "Convert");
    EXPECT_TRUE (panel().getConvertButton().isEnabled());

    const auto collection = CollectionReader::readFile (folder / "out/My Set.pellidorCol");
    ASSERT_TRUE (collection.ok) << collection.error;
    ASSERT_EQ (collection.tree.getNumChildren(), 4);
    // The file still holds the old name, which shows that the run works on its own copy of the
    // rows.
    EXPECT_EQ (collection.tree.getChild (0).getChildWithName ("metadata")["name"].toString(), "BRASS 1");

    // A second run joins the finished worker first.
    panel().convertTo (folder / "out/Second", "Second");
    panel().waitForWorker();
    pump();
    EXPECT_EQ (status(), "Wrote 4 patch(es) to Second.pellidorCol");
}

TEST_F (MainPanel, ClosingDuringARunWaitsAndTheLateMessageDoesNothing)
{
    addDumps();
    panel().convertTo (folder / "out/Closing.pellidorCol", "Closing");
    // Destroying the panel blocks until the file is written, so the check below needs no wait of
    // its own. The completion message is still queued at this point, and handling it must not
    // touch the destroyed panel.
    main = nullptr; // joins the worker
    EXPECT_TRUE ((folder / "out/Closing.pellidorCol").existsAsFile());
    pump(); // the completion message finds no panel
}

TEST_F (MainPanel, RowsAreDrawnWithNameKindAndDots)
{
    addDumps();
    juce::Image image (juce::Image::ARGB, 402, 36, true);
    {
        juce::Graphics g (image);
        // Draws row 2, SPLIT, straight into an image of one row's size, with no list box involved.
        // The Graphics object ends with its block, before any pixel is read.
        panel().paintListBoxItem (2, g, 402, 36, true);
    }

    EXPECT_EQ (argbAt (image, 200, 30), Style::n_DarkGrey.getARGB()) << "selected fill";
    // The dots are measured from the right edge: 402 - 22 = 380 hits the middle one and 377 the
    // gap beside it. Row 18 is half of the height 36.
    EXPECT_EQ (argbAt (image, 402 - 22, 18), Style::n_LightGrey.getARGB()) << "middle dot";
    EXPECT_EQ (argbAt (image, 402 - 25, 18), Style::n_DarkGrey.getARGB()) << "between the dots";

    juce::Image unselected (juce::Image::ARGB, 402, 36, true);
    {
        juce::Graphics g (unselected);
        panel().paintListBoxItem (2, g, 402, 36, false);
        // Row 99 is passed as selected on purpose: without a range check its fill would cover the
        // probed pixel, which has to stay fully transparent.
        panel().paintListBoxItem (99, g, 402, 36, true);
    }
    EXPECT_EQ (argbAt (unselected, 200, 30), 0u) << "no fill, no row 99";
}

TEST_F (MainPanel, HelpButtonColours)
{
    struct Case
    {
        const char* what;
        bool highlighted, down;
        juce::uint32 colour;
    };

    // A pressed button is also under the mouse, so the last case sets both flags and shows that
    // the pressed colour wins.
    const Case cases[] = { { "normal", false, false, 0xffffffff },
                           { "under the mouse", true, false, 0xffffb047 },
                           { "pressed", true, true, 0xffd4d4d4 } };

    auto& help = panel().getHelpButton();

    for (const auto& c : cases)
    {
        juce::Image image (juce::Image::ARGB, 28, 28, true);
        {
            juce::Graphics g (image);
            help.paintButton (g, c.highlighted, c.down);
        }

        // The ring's left-most point, at the middle row: anti-aliased, so its colour
        // is known up to the rounding of its coverage.
        const auto ring = image.getPixelAt (1, 14).withAlpha (1.0f);
        const auto expected = juce::Colour (c.colour);
        EXPECT_NEAR (ring.getRed(), expected.getRed(), 3) << c.what;
        EXPECT_NEAR (ring.getGreen(), expected.getGreen(), 3) << c.what;
        EXPECT_NEAR (ring.getBlue(), expected.getBlue(), 3) << c.what;
    }
}

TEST (ConverterLookAndFeel, EveryFontUsesAnEmbeddedFace)
{
    ConverterLookAndFeel lookAndFeel;

    // A family name with "display" in it, in upper or lower case, gets the display face. The other
    // names here, even that of an unrelated serif family, get the sans face, so no lookup ends
    // without a typeface.
    const std::pair<const char*, const char*> cases[] = {
        { "Funnel Display", "Funnel Display" }, { "My display Font", "Funnel Display" },
        { "Funnel Sans", "Funnel Sans" },       { "<Sans-Serif>", "Funnel Sans" },
        { "DejaVu Serif", "Funnel Sans" },
    };

    for (auto [family, face] : cases)
    {
        const auto typeface = lookAndFeel.getTypefaceForFont (juce::Font (family, 14.0f, juce::Font::bold));
        ASSERT_NE (typeface, nullptr) << family;
        EXPECT_EQ (typeface->getName(), face) << family;
    }

    juce::Label label;
    label.setFont (juce::Font ("Funnel Sans", 17.0f, juce::Font::plain));
    EXPECT_EQ (lookAndFeel.getLabelFont (label).getHeight(), 17.0f);
    EXPECT_EQ (lookAndFeel.findColour (juce::TextEditor::outlineColourId).getARGB(), 0xff2b2b2bu);
    EXPECT_EQ (lookAndFeel.findColour (juce::ListBox::outlineColourId).getARGB(), 0xff2b2b2bu);
}

TEST (ConverterLookAndFeel, TextEditorsGetATwoPixelOutline)
{
    ConverterLookAndFeel lookAndFeel;
    juce::TextEditor editor;
    // The editor's own colours differ from the look-and-feel's 0xff2b2b2b outline, so the test
    // also shows that the drawing follows the editor.
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::black);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xffcccccc));

    juce::Image image (juce::Image::ARGB, 40, 20, true);
    {
        juce::Graphics g (image);
        // The background comes first, as the outline is drawn over its edge. Columns 0 and 1 then
        // hold the outline and column 2 the fill.
        lookAndFeel.fillTextEditorBackground (g, 40, 20, editor);
        lookAndFeel.drawTextEditorOutline (g, 40, 20, editor);
    }

    EXPECT_EQ (argbAt (image, 0, 10), 0xffccccccu);
    EXPECT_EQ (argbAt (image, 1, 10), 0xffccccccu);
    EXPECT_EQ (argbAt (image, 2, 10), 0xff000000u);
    EXPECT_EQ (argbAt (image, 20, 19), 0xffccccccu);
}

TEST_F (MainPanel, HelpPageOpensOverEverythingAndCloses)
{
    EXPECT_FALSE (panel().getHelpPanel().isVisible());

    panel().getHelpButton().triggerClick();
    pump();
    ASSERT_TRUE (panel().isHelpVisible());
    EXPECT_TRUE (panel().getHelpPanel().isVisible());
    // The last child is the frontmost one, so the page covers the panel's other children.
    EXPECT_EQ (panel().getChildren().getLast(), &panel().getHelpPanel());

    EXPECT_EQ (panel().getHelpBodyLabel().getText(),
               "Use this tool to convert SysEx files for the Oberheim Pellidor and Xpander to a collection file for "
               "the Quorrin Pellidor software.\n\nDrop sysex files into the panel, and give a name for the collection "
               "that will be created.\n\nClick convert, and save the Collection file to your computer.");
    EXPECT_EQ (panel().getImportBodyLabel().getText(),
               "In Pellidor, open the patch browser and click the folder icon to open the Collection Management "
               "Screen.\n\nThen click the Import button and select the .pellidorCol file this application created."
               "\n\nThe file will be imported into Pellidor as a new Collection.");
    // A scale of 1 keeps the label from squeezing its text sideways to make it fit.
    EXPECT_EQ (panel().getHelpBodyLabel().getMinimumHorizontalScale(), 1.0f);

    const std::pair<juce::Component*, juce::Rectangle<int>> layout[] = {
        { &panel().getHelpPanel(), { 0, 0, 442, 520 } },
        { &panel().getCloseHelpButton(), { 402, 12, 28, 28 } },
        { &panel().getHelpBodyLabel(), { 20, 60, 382, 200 } },
        { &panel().getImportBodyLabel(), { 20, 300, 382, 200 } },
    };

    for (auto [component, bounds] : layout)
        EXPECT_EQ (component->getBounds(), bounds) << component->getName();

    EXPECT_EQ (panel().getCloseHelpButton().getTooltip(), "Close Help");

    const auto shown = renderComponent (*main);
    // The button's centre is (416, 26); the probe sits 8 pixels above it, inside the disc.
    EXPECT_EQ (argbAt (shown, 416, 18), 0xffffb047u) << "the close button's disc";
    EXPECT_EQ (argbAt (shown, outlineX, outlineY), Style::n_DarkestGrey.getARGB()) << "no drop-zone outline";

    // A click where the drop zone would be opens no dialog while the page is shown.
    quorrin::gui::test::HeadlessWindow window ({ 0, 0, 442, 520 });
    // The window shows the panel but does not own it; the fixture still does. The panel sits at
    // the window's origin, so (221, 200) is a point in the middle of the drop zone.
    window.addAndMakeVisible (*main);
    window.click ({ 221, 200 });
    EXPECT_EQ (panel().getFileChooser(), nullptr);

    panel().getCloseHelpButton().triggerClick();
    pump();
    EXPECT_FALSE (panel().isHelpVisible());
    EXPECT_FALSE (panel().getHelpPanel().isVisible());
    // Detaches the panel while both still exist, because the window ends with this test body and
    // the panel later, in TearDown.
    window.removeChildComponent (main.get());
}
