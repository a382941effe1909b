/*
 * Lays out and runs a panel that gathers SysEx patches in a list and exports them as one
 * collection file. Dropped or browsed paths reach addFiles, which appends the imported rows to
 * items; the row menu renames or removes them. startConversion asks for a destination, convertTo
 * starts a worker thread, and collectionExportFinished ends the run. Code that changes the number
 * of rows or isConverting calls updateConvertEnabled afterwards, so that button, hint and list
 * agree. Menus, dialogs and alerts answer later, so their callbacks hold a SafePointer and test it
 * before touching the panel.
 */
#include "MainComponent.h"

#include <BinaryData.h>
#include <import/SysexImport.h>
#include <toolkit/gui/Quorrin_AlertWithTextbox.h>
#include <toolkit/gui/Quorrin_GlobalLookAndFeel.h>
#include <toolkit/gui/Quorrin_GlobalStyleSheet.h>

namespace Style = quorrin::gui::GlobalStyleSheet;

namespace
{

constexpr float alertScale = 0.32f;
constexpr int outerMargin = 20;
constexpr int rowHeight = 36;
constexpr int rowMenuWidth = 40;
// Used by both paint and resized, so that the button stays on the band: in a 520-pixel panel the
// band starts at 520 - 88 = 432.
constexpr int bottomBandHeight = 88;
constexpr int statusHeight = 22;
constexpr int convertButtonWidth = 148, convertButtonHeight = 36;
constexpr int menuItemHeight = 20;

const juce::String convertText = "Convert";
const juce::String convertingText = "Converting...";
const juce::String confirmText = "Confirm";

const juce::String helpText = "Use this tool to convert SysEx files for the Oberheim Pellidor and Xpander to a "
                              "collection file for the Quorrin Pellidor software.\n\n"
                              "Drop sysex files into the panel, and give a name for the collection that will be "
                              "created.\n\n"
                              "Click convert, and save the Collection file to your computer.";

const juce::String importText = "In Pellidor, open the patch browser and click the folder icon to open the "
                                "Collection Management Screen.\n\n"
                                "Then click the Import button and select the .pellidorCol file this application "
                                "created.\n\n"
                                "The file will be imported into Pellidor as a new Collection.";

enum RowMenuItem
{
    // PopupMenu reports 0 when it is dismissed without a choice, so the ids start at 1.
    renameItemId = 1,
    removeItemId = 2,
    removeAllItemId = 3
};

juce::Font bodyFont (float height)
{
    return Style::getBodyFont().withHeight (height);
}

void styleLabel (juce::Label& label, const juce::String& text, juce::Font font, juce::Colour colour,
                 juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
}

/** The style every label of the help page starts from: the text wraps, it is never squeezed. */
void styleHelpLabel (juce::Label& label, float height)
{
    styleLabel (label, {}, bodyFont (height), Style::White, juce::Justification::topLeft);
    label.setMinimumHorizontalScale (1.0f);
}

} // namespace

//==============================================================================
MainComponent::MainComponent()
    : content (std::make_unique<Content>())
{
    setOpaque (true);
    addAndMakeVisible (*content);
    // Setting the size runs resized(), which dereferences content, so the panel has to exist by
    // now.
    setSize (designWidth, designHeight);
}

// Defined here rather than inside the class because the unique_ptr needs the complete Content type
// to delete it.
MainComponent::~MainComponent() = default;

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (Style::n_DarkestGrey);
}

void MainComponent::resized()
{
    // The panel keeps its design size whatever the window does, so its layout code can count in
    // design pixels; only the transform changes. A 663 by 780 window gives 663 / 442 = 1.5 and 780
    // / 520 = 1.5. The two factors are independent, so a window of another shape would stretch the
    // panel.
    content->setBounds (0, 0, designWidth, designHeight);
    content->setTransform (juce::AffineTransform::scale ((float) getWidth() / (float) designWidth,
                                                         (float) getHeight() / (float) designHeight));
}

//==============================================================================
MainComponent::Content::HelpIconButton::HelpIconButton()
    : juce::Button ("help")
{
}

void MainComponent::Content::HelpIconButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    // The pressed state is tested first because a button held down under the mouse can be
    // highlighted as well.
    const auto colour = isDown ? Style::White.darker (0.2f) : (isHighlighted ? Style::n_Yellow : Style::White);
    g.setColour (colour);
    // The inset of one pixel keeps the stroke inside the bounds, and jmax stops a button smaller
    // than two pixels from giving a negative size.
    g.drawEllipse (juce::Rectangle<float> (1.0f, 1.0f, (float) juce::jmax (0, getWidth() - 2),
                                           (float) juce::jmax (0, getHeight() - 2)),
                   1.0f);
    g.setFont (bodyFont ((float) (getHeight() - 2) * 0.82f));
    g.drawText ("?", getLocalBounds(), juce::Justification::centred, false);
}

//==============================================================================
MainComponent::Content::Content()
{
    using namespace quorrin::gui;

    AlertLayoutSettings settings;
    settings.scale = alertScale;
    alertManager = quorrin::SharedPointerHandle<AlertManager> (std::make_shared<AlertManager> (*this, settings));

    // The alerts share the default look-and-feel only if it is of the toolkit's type; with another
    // default the manager is left as it was constructed.
    if (auto* global = dynamic_cast<GlobalLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()))
        alertManager.get()->setLookAndFeel (*global);

    styleLabel (titleLabel, "SysEx Files", Style::getHeadlineFont().withHeight (28.0f), Style::White,
                juce::Justification::centredLeft);
    addAndMakeVisible (titleLabel);

    helpButton.onClick = [this] { setHelpShown (true); };
    addAndMakeVisible (helpButton);

    styleLabel (dropHintLabel, "Drop .syx files here", bodyFont (22.0f), Style::n_LightGrey,
                juce::Justification::centred);
    // The hint lies over the drop zone, so it has to let clicks through to the panel's mouseDown,
    // which opens the file dialog.
    dropHintLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (dropHintLabel);

    patchList.setRowHeight (rowHeight);
    patchList.setMultipleSelectionEnabled (false);
    patchList.setColour (juce::ListBox::backgroundColourId, Style::n_DarkestGrey);
    // Overrides the grey list outline from the look-and-feel, since paintOverChildren draws the
    // frame of the drop zone.
    patchList.setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (patchList);

    styleLabel (collectionNameLabel, "Collection Name", bodyFont (20.0f), Style::White,
                juce::Justification::centredLeft);
    addAndMakeVisible (collectionNameLabel);

    collectionNameEditor.setMultiLine (false);
    collectionNameEditor.setPasswordCharacter (0);
    collectionNameEditor.setFont (bodyFont (15.0f));
    collectionNameEditor.setText (SysexImport::defaultCollectionName, true);
    collectionNameEditor.applyFontToAllText (bodyFont (15.0f));
    collectionNameEditor.setColour (juce::TextEditor::outlineColourId, Style::n_LightGrey);
    collectionNameEditor.setColour (juce::TextEditor::backgroundColourId, Style::n_DarkestGrey);
    collectionNameEditor.setIndents (8, 4);
    // Assigned after the initial text, so that setting it does not trigger the callback:
    // updateConvertEnabled dereferences convertButton, which is created further down.
    collectionNameEditor.onTextChange = [this] { updateConvertEnabled(); };
    addAndMakeVisible (collectionNameEditor);

    convertButton = TextButton::HighPrioSpecialButton (convertText);
    convertButton->setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    convertButton->setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    convertButton->onClick = [this] { startConversion(); };
    addAndMakeVisible (*convertButton);

    styleLabel (statusLabel, {}, bodyFont (12.0f), Style::White, juce::Justification::centred);
    addAndMakeVisible (statusLabel);

    setUpHelp();

    updateConvertEnabled();
    // This runs resized(), which positions convertButton through its pointer, so it has to come
    // after the button is created.
    setSize (MainComponent::designWidth, MainComponent::designHeight);
    setOpaque (true);
}

MainComponent::Content::~Content()
{
    // The manager goes first, while the children its alerts sit among still exist.
    alertManager.reset();
    // iconLookAndFeel is declared after closeHelpButton and is therefore destroyed before it; the
    // button must let go of it first.
    closeHelpButton.setLookAndFeel (nullptr);
    // Destroying a std::thread that is still joinable ends the program through std::terminate.
    // Closing the panel during a run therefore blocks here until the worker is done.
    waitForWorker();
}

void MainComponent::Content::setUpHelp()
{
    iconLookAndFeel.initColours();
    // Added without being made visible: the page stays hidden until setHelpShown. The labels and
    // the close button are its children, so they appear and vanish with it.
    addChildComponent (helpPanel);

    for (auto* title : { &helpTitleLabel, &importTitleLabel })
    {
        styleHelpLabel (*title, 28.0f);
        // styleHelpLabel has just set the body font, so the headline font must be applied after
        // it.
        title->setFont (Style::getHeadlineFont().withHeight (28.0f));
    }

    styleHelpLabel (helpBodyLabel, 18.0f);
    styleHelpLabel (importBodyLabel, 18.0f);
    helpTitleLabel.setText ("Help", juce::dontSendNotification);
    helpBodyLabel.setText (helpText, juce::dontSendNotification);
    importTitleLabel.setText ("Importing into Quorrin Pellidor", juce::dontSendNotification);
    importBodyLabel.setText (importText, juce::dontSendNotification);

    for (auto* label : { &helpTitleLabel, &helpBodyLabel, &importTitleLabel, &importBodyLabel })
        helpPanel.addAndMakeVisible (*label);

    // The icon is drawn in black; white copies let the look-and-feel recolour them.
    for (auto* slot : { &closeHelpButton.normalImage, &closeHelpButton.disabledImage, &closeHelpButton.normalOnImage,
                        &closeHelpButton.overImage })
    {
        // The SVG is parsed anew for each slot, so recolouring one drawable does not depend on
        // another.
        slot->drawable = juce::Drawable::createFromImageData (BinaryData::Close_svg, BinaryData::Close_svgSize);
        slot->recolour (juce::Colours::white);
    }

    closeHelpButton.setImagesFromDrawables();
    closeHelpButton.setTooltip ("Close Help");
    closeHelpButton.onClick = [this] { setHelpShown (false); };
    helpPanel.addAndMakeVisible (closeHelpButton);
    closeHelpButton.applyLookAndFeel (iconLookAndFeel, closeHelpButton);
    closeHelpButton.applyLookAndFeelRecursively (closeHelpButton);
}

void MainComponent::Content::setHelpShown (bool shouldBeShown)
{
    // The flag is set before the repaint because paintOverChildren reads it to decide whether to
    // draw the drop zone's outline. toFront (false) raises the page above its siblings without
    // taking the keyboard focus.
    isHelpShown = shouldBeShown;
    helpPanel.setVisible (shouldBeShown);
    helpPanel.toFront (false);
    resized();
    repaint();
}

void MainComponent::Content::HelpPanel::paint (juce::Graphics& g)
{
    g.fillAll (Style::n_DarkestGrey);
}

void MainComponent::Content::layOutHelp()
{
    helpPanel.setBounds (getLocalBounds());
    // The same rectangle as the "?" button, so the page opens and closes at one spot.
    closeHelpButton.setBounds (helpPanel.getWidth() - 40, 12, 28, 28);

    // The extra trim on the right ends the text at x = 442 - 20 - 20 = 402, exactly where the
    // close button begins.
    auto area = helpPanel.getLocalBounds().reduced (outerMargin).withTrimmedRight (outerMargin);
    helpTitleLabel.setBounds (area.removeFromTop (28));
    area.removeFromTop (12);
    // Half the remaining height less 20 makes both texts equally tall, because the second title
    // and its gap take 28 + 12 = 40. At design size 440 pixels remain here: 440 / 2 - 20 = 200 for
    // this text, then 440 - 200 - 40 = 200 for the other.
    helpBodyLabel.setBounds (area.removeFromTop (area.getHeight() / 2 - 20));
    importTitleLabel.setBounds (area.removeFromTop (28));
    area.removeFromTop (12);
    importBodyLabel.setBounds (area);
}

void MainComponent::Content::waitForWorker()
{
    // False before the first run and after a join, so a repeated call returns at once. Otherwise
    // the calling thread blocks until the worker ends.
    if (worker.joinable())
        worker.join();
}

//==============================================================================
void MainComponent::Content::paint (juce::Graphics& g)
{
    g.fillAll (Style::n_DarkestGrey);

    const auto band = juce::jmin (getHeight(), bottomBandHeight);
    g.setColour (Style::MediumGrey);
    g.fillRect (0, getHeight() - band, getWidth(), band);
}

juce::Rectangle<int> MainComponent::Content::getDropZone() const
{
    // At 442 by 520 the margin leaves y = 20 to 500, and the title strip moves the top to 64. The
    // height is max (180, 436 - 160) = 276, so the zone ends at 340. The list placed by resized(),
    // from 72 to 338, fits inside; keep the two in step when changing either.
    auto area = getLocalBounds().reduced (outerMargin);
    area.removeFromTop (44);
    return area.removeFromTop (juce::jmax (180, area.getHeight() - 160));
}

void MainComponent::Content::paintOverChildren (juce::Graphics& g)
{
    // This paints on top of the children, so the outline would otherwise run across the help page,
    // or across an open alert in the test below.
    if (isHelpShown)
        return;

    if (auto manager = alertManager.get(); manager != nullptr && manager->getNumAlerts() > 0)
        return;

    const auto zone = getDropZone().toFloat();
    g.setColour (isDraggingOver ? Style::n_Yellow : Style::White);
    g.drawRect (juce::Rectangle<float> (zone.getX() + 0.5f, zone.getY() + 0.5f,
                                        juce::jmax (0.0f, zone.getWidth() - 1.0f),
                                        juce::jmax (0.0f, zone.getHeight() - 1.0f)),
                isDraggingOver ? 2.0f : 1.0f);
}

void MainComponent::Content::resized()
{
    helpButton.setBounds (getWidth() - 40, 12, 28, 28);

    auto area = getLocalBounds().reduced (outerMargin);
    // The trim ends the title at x = 394, clear of the help button that starts at 402.
    titleLabel.setBounds (area.removeFromTop (28).withTrimmedRight (28));
    area.removeFromTop (12);

    // At design size 440 pixels remain, so the list area gets max (180, 440 - 150) = 290, from y =
    // 60 to 350. The 150 left over hold the name label and editor, which end at 416, above the
    // bottom band at 432.
    const auto listArea = area.removeFromTop (juce::jmax (180, area.getHeight() - 150));
    dropHintLabel.setBounds (listArea);
    patchList.setBounds (listArea.reduced (0, 12));

    area.removeFromTop (16);
    collectionNameLabel.setBounds (area.removeFromTop (16));
    area.removeFromTop (6);
    collectionNameEditor.setBounds (area.removeFromTop (28));

    statusLabel.setBounds (getLocalBounds().removeFromBottom (statusHeight).reduced (outerMargin, 2));

    convertButton->setSize (convertButtonWidth, convertButtonHeight);
    // The centre lies at 520 - 88 + 33 = 465, so the button spans 447 to 483 and leaves room for
    // the status line, which starts at 500.
    convertButton->setCentrePosition (getWidth() / 2, getHeight() - bottomBandHeight + 33);

    layOutHelp();
}

void MainComponent::Content::mouseDown (const juce::MouseEvent& e)
{
    // Once there are rows, a click on the narrow strip between the outline and the list does
    // nothing.
    if (items.isEmpty() && !isHelpShown && getDropZone().contains (e.getPosition()))
        browseForFiles();
}

//==============================================================================
bool MainComponent::Content::isInterestedInFileDrag (const juce::StringArray& files)
{
    // One .syx file or folder is enough to accept the whole drag. Folders are accepted without
    // looking inside, and filesDropped passes all paths on unfiltered, so sorting out the rest is
    // left to the import.
    for (const auto& path : files)
    {
        const juce::File file (path);

        if (SysexImport::isSyxFile (file) || file.isDirectory())
            return true;
    }

    return false;
}

void MainComponent::Content::fileDragEnter (const juce::StringArray&, int, int)
{
    isDraggingOver = true;
    repaint();
}

void MainComponent::Content::fileDragExit (const juce::StringArray&)
{
    isDraggingOver = false;
    repaint();
}

void MainComponent::Content::filesDropped (const juce::StringArray& paths, int, int)
{
    // JUCE may not call fileDragExit after a drop, so the highlight has to be cleared here as
    // well.
    isDraggingOver = false;

    juce::Array<juce::File> files;

    for (const auto& path : paths)
        files.add (juce::File (path));

    addFiles (files);
    repaint();
}

void MainComponent::Content::addFiles (const juce::Array<juce::File>& files)
{
    const auto imported = SysexImport::importFiles (files);

    // Without new patches the list, the name and the button stay as they are, and just the status
    // line tells what happened.
    if (imported.outcome != SysexImport::Result::Outcome::added)
    {
        setStatus (imported.getStatusText (items.size()));
        return;
    }

    // Must be read before the rows are appended: getCollectionName is told whether this import was
    // the first into an empty list.
    const auto listWasEmpty = items.isEmpty();
    items.addArray (imported.rows);
    // The ListBox does not watch the array, so it has to be told after each change in the number
    // of rows.
    patchList.updateContent();
    patchList.repaint();

    const auto currentName = collectionNameEditor.getText();
    const auto newName = imported.getCollectionName (currentName, listWasEmpty);

    // Skipping an unchanged name leaves the editor's caret and selection alone.
    if (newName != currentName)
        collectionNameEditor.setText (newName, true);

    // items.size() now includes the new rows, unlike in the early return above.
    setStatus (imported.getStatusText (items.size()));
    updateConvertEnabled();
}

//==============================================================================
int MainComponent::Content::getNumRows()
{
    return items.size();
}

void MainComponent::Content::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    // A ListBox may ask for rows past the end of the model, so the index is checked before use.
    if (!juce::isPositiveAndBelow (row, items.size()))
        return;

    const auto& item = items.getReference (row);

    if (rowIsSelected)
        g.fillAll (Style::n_DarkGrey);

    g.setColour (Style::White);
    g.setFont (bodyFont (14.0f));
    // The text starts at 12 and is width - 48 wide, so it ends at width - 36, short of the dots.
    // In a 36-pixel row the name occupies y = 2 to 20 and the kind below it 17 to 35.
    g.drawText (item.name, 12, 2, width - 48, height / 2, juce::Justification::centredLeft, true);

    const auto kind = SysexImport::describeKind (item);
    g.setColour (Style::n_MediumLighterGrey);
    g.setFont (bodyFont (11.0f));
    g.drawText (kind, 12, height / 2 - 1, width - 48, height / 2, juce::Justification::centredLeft, true);

    g.setColour (Style::n_LightGrey);

    for (const auto x : { width - 28, width - 22, width - 16 })
        g.fillEllipse ((float) x - 1.5f, (float) height / 2.0f - 1.5f, 3.0f, 3.0f);
}

void MainComponent::Content::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    // A selected row reports its click on mouse-up, when no button is down any
    // more: anything that is not a right click counts as a left click here.
    const auto isRightClick = e.mods.isRightButtonDown();
    // The target is wider than the dots: in a 402-pixel list clicks beyond x = 362 count, while
    // the first dot is centred at 374.
    const auto onDots = !isRightClick && e.x > patchList.getWidth() - rowMenuWidth;

    if (isRightClick || e.mods.isCtrlDown() || onDots)
        showItemMenu (row);
}

void MainComponent::Content::backgroundClicked (const juce::MouseEvent&)
{
    // A click below the last row does nothing while the list holds patches.
    if (items.isEmpty())
        browseForFiles();
}

//==============================================================================
void MainComponent::Content::updateConvertEnabled()
{
    // A name made of spaces counts as missing, matching the trimmed check in startConversion.
    const auto hasName = collectionNameEditor.getText().trim().isNotEmpty();
    convertButton->setEnabled (!isConverting && !items.isEmpty() && hasName);

    const auto& text = isConverting ? convertingText : convertText;

    if (convertButton->getButtonText() != text)
        convertButton->setButtonText (text);

    // Exactly one of the two is visible. Hiding the empty list also uncovers the panel beneath it,
    // so that clicks there reach mouseDown.
    dropHintLabel.setVisible (items.isEmpty());
    patchList.setVisible (!items.isEmpty());
}

void MainComponent::Content::setStatus (const juce::String& text)
{
    statusLabel.setText (text, juce::dontSendNotification);
}

//==============================================================================
juce::Rectangle<int> MainComponent::Content::getRowMenuArea (int row) const
{
    // The row's position is relative to the list and is turned into screen coordinates last, which
    // also takes in the scaling of the panel. jmin keeps the strip from being wider than the row.
    auto area = patchList.getRowPosition (row, true);
    area = area.removeFromRight (juce::jmin (rowMenuWidth, area.getWidth()));
    return patchList.localAreaToGlobal (area);
}

void MainComponent::Content::showItemMenu (int row)
{
    if (!juce::isPositiveAndBelow (row, items.size()))
        return;

    juce::PopupMenu menu;
    menu.addItem (renameItemId, "Rename");
    menu.addItem (removeItemId, "Remove");
    menu.addItem (removeAllItemId, "Remove All");

    const auto options = juce::PopupMenu::Options()
                             .withStandardItemHeight (menuItemHeight)
                             .withTargetComponent (&patchList)
                             .withTargetScreenArea (getRowMenuArea (row));

    // The call returns at once and the choice arrives later. The row is remembered by index and
    // the list may have shrunk by then, so renameItem and removeItem check the index again.
    menu.showMenuAsync (options,
                        [safeThis = juce::Component::SafePointer<Content> (this), row] (int result)
                        {
                            if (safeThis == nullptr)
                                return;

                            switch (result)
                            {
                                case renameItemId:
                                    safeThis->renameItem (row);
                                    break;
                                case removeItemId:
                                    safeThis->removeItem (row);
                                    break;
                                case removeAllItemId:
                                    safeThis->removeAllItems();
                                    break;
                                default:
                                    break;
                            }
                        });
}

void MainComponent::Content::removeItem (int row)
{
    if (!juce::isPositiveAndBelow (row, items.size()))
        return;

    items.remove (row);
    patchList.updateContent();
    // Removing the last row must also disable "Convert" and bring the hint back.
    updateConvertEnabled();
    setStatus (items.isEmpty() ? juce::String ("List cleared.")
                               : juce::String (items.size()) + " patch(es) remaining.");
}

void MainComponent::Content::removeAllItems()
{
    if (items.isEmpty())
        return;

    items.clear();
    patchList.updateContent();
    updateConvertEnabled();
    setStatus ("List cleared.");
}

void MainComponent::Content::renameItem (int row)
{
    using namespace quorrin::gui;

    auto manager = alertManager.get();

    if (!juce::isPositiveAndBelow (row, items.size()) || manager == nullptr)
        return;

    auto onButton = [safeThis = juce::Component::SafePointer<Content> (this), row] (AlertWithButtons* alert,
                                                                                    juce::TextButton* button)
    {
        // Buttons are told apart by name, so the comparison and the button list below have to use
        // the same confirmText. Cancel ends here and leaves the patch unchanged.
        if (safeThis == nullptr || button == nullptr || button->getName() != confirmText)
            return;

        auto* textAlert = dynamic_cast<AlertWithTextbox*> (alert);

        if (textAlert == nullptr || !juce::isPositiveAndBelow (row, safeThis->items.size()))
            return;

        const auto newName = textAlert->getTextEditor()->getText().trim();

        // An empty or blank entry keeps the old name.
        if (newName.isEmpty())
            return;

        safeThis->items.getReference (row).name = newName;
        safeThis->patchList.repaintRow (row);
    };

    manager->showAlert<AlertWithTextbox> (
        "Rename Patch", "Enter a new name",
        std::vector<AlertWithButtons::ButtonData> { { confirmText, 0 }, { "Cancel", 3 } }, onButton);

    // The prefilled text relies on showAlert having already added the alert as a child of this
    // panel, where it is found by its type. With the old name selected, typing replaces it.
    for (auto* child : getChildren())
    {
        if (auto* alert = dynamic_cast<AlertWithTextbox*> (child))
        {
            alert->getTextEditor()->setText (items.getReference (row).name, false);
            alert->getTextEditor()->selectAll();
        }
    }
}

void MainComponent::Content::browseForFiles()
{
    // The chooser is a member because it has to outlive this method: launchAsync returns while the
    // dialog is still open, and destroying the chooser would dismiss it.
    fileChooser = std::make_unique<juce::FileChooser> (
        "Select .syx files", juce::File::getSpecialLocation (juce::File::userHomeDirectory), "*.syx", true);

    const auto dialogFlags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles |
                             juce::FileBrowserComponent::canSelectDirectories |
                             juce::FileBrowserComponent::canSelectMultipleItems;

    fileChooser->launchAsync (
        dialogFlags,
        [safeThis = juce::Component::SafePointer<Content> (this)] (const juce::FileChooser& chooser)
        {
            const auto chosen = chooser.getResults();

            // A cancelled dialog gives an empty result and changes nothing.
            if (safeThis != nullptr && !chosen.isEmpty())
                safeThis->addFiles (chosen);
        });
}

//==============================================================================
void MainComponent::Content::startConversion()
{
    if (isConverting || items.isEmpty())
        return;

    const auto name = collectionNameEditor.getText().trim();

    if (name.isEmpty())
        return;

    const auto initialFile = juce::File::getSpecialLocation (juce::File::userDesktopDirectory)
                                 .getChildFile (name + CollectionExporter::fileExtension);

    fileChooser = std::make_unique<juce::FileChooser> ("Save collection", initialFile,
                                                       juce::String ("*") + CollectionExporter::fileExtension, true);

    const auto dialogFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                             juce::FileBrowserComponent::warnAboutOverwriting;

    // The name is captured by value, so the collection gets the name that was proposed for the
    // file even if the editor changes while the dialog is open. Cancelling returns an empty File,
    // and no run starts.
    fileChooser->launchAsync (
        dialogFlags,
        [safeThis = juce::Component::SafePointer<Content> (this), name] (const juce::FileChooser& chooser)
        {
            const auto destination = chooser.getResult();

            if (safeThis != nullptr && destination != juce::File())
                safeThis->convertTo (destination, name);
        });
}

void MainComponent::Content::convertTo (const juce::File& destination, const juce::String& collectionName)
{
    // startConversion tests this flag before its dialog opens, but it is not set until further
    // down, so it is tested again here.
    if (isConverting)
        return;

    // A finished worker stays joinable until it is joined, and assigning a new thread over a
    // joinable one would call std::terminate.
    waitForWorker();

    isConverting = true;
    updateConvertEnabled();
    setStatus (convertingText);

    // The job refers to the panel through a weak reference, so it does not own the panel or keep
    // it alive.
    CollectionExporter::Job job { items, collectionName, destination,
                                  juce::WeakReference<CollectionExporter::Target> (this) };

    // If the thread cannot be created, no worker will ever report back through
    // collectionExportFinished, so the busy state has to be undone in the handler or "Convert"
    // would stay disabled.
    try
    {
        worker = std::thread (std::move (job));
    }
    catch (const std::system_error&)
    {
        isConverting = false;
        updateConvertEnabled();
        setStatus ("Could not start the conversion: the system refused a new thread.");
    }
}

void MainComponent::Content::collectionExportFinished (const juce::String& statusText)
{
    // The thread is not joined here; that is left to the next convertTo or to the destructor. The
    // flag is cleared before updateConvertEnabled, which reads it to restore the button's text and
    // state.
    isConverting = false;
    updateConvertEnabled();
    setStatus (statusText);
}
