#pragma once

#include <import/CollectionExporter.h>
#include <import/PatchItem.h>
#include <toolkit/gui/Quorrin_AlertManager.h>
#include <toolkit/gui/Quorrin_SharedPointerHandle.h>
#include <toolkit/gui/Quorrin_TextButton.h>
#include <toolkit/upb/Quorrin_UPB_IconButton.h>
#include <toolkit/upb/Quorrin_UPB_LookAndFeel.h>

#include <atomic>
#include <thread>

/** Everything inside the main window: the panel designed at 442 by 520 pixels,
    scaled as a whole to the window's size.
*/
class MainComponent : public juce::Component
{
public:
    static constexpr int designWidth = 442;
    static constexpr int designHeight = 520;

    MainComponent();
    ~MainComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    class Content;

    /** The panel itself, for tests. */
    Content& getContent() noexcept { return *content; }

private:
    std::unique_ptr<Content> content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};

/** The panel: drop zone and patch list, collection name, "Convert", status line.

    Files dropped on it (or picked after a click on the empty drop zone) become rows;
    rows can be renamed and removed through their menu; "Convert" asks where to save
    and writes the collection on a worker thread while the panel stays usable.
*/
class MainComponent::Content : public juce::Component,
                               public juce::FileDragAndDropTarget,
                               public juce::ListBoxModel,
                               public CollectionExporter::Target
{
public:
    Content();
    ~Content() override;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void backgroundClicked (const juce::MouseEvent&) override;

    //==============================================================================
    /** Imports files and folders and appends their patches to the list. */
    void addFiles (const juce::Array<juce::File>& files);

    /** Opens the dialog that adds files and folders. */
    void browseForFiles();

    /** Opens the menu of a row at the row's dots. */
    void showItemMenu (int row);

    /** Opens the rename alert of a row. */
    void renameItem (int row);

    /** Removes one row, or every row. */
    void removeItem (int row);
    void removeAllItems();

    /** Asks where to save the collection, then converts on the worker thread. */
    void startConversion();

    /** Starts the worker with a copy of the rows once the destination is known. */
    void convertTo (const juce::File& destination, const juce::String& collectionName);

    /** Enables "Convert" when rows and a name are present and no run is going on. */
    void updateConvertEnabled();

    /** The drop zone, which the outline and a click on the empty list refer to. */
    juce::Rectangle<int> getDropZone() const;

    /** The rectangle of a row's dots in screen coordinates. */
    juce::Rectangle<int> getRowMenuArea (int row) const;

    /** The worker's outcome, on the message thread. */
    void collectionExportFinished (const juce::String& statusText) override;

    //==============================================================================
    /** The "?" button: a ring with a question mark. */
    class HelpIconButton : public juce::Button
    {
    public:
        HelpIconButton();
        void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpIconButton)
    };

    /** The help page: a plain dark page behind the four labels and the close button. */
    class HelpPanel : public juce::Component
    {
    public:
        HelpPanel() = default;
        void paint (juce::Graphics&) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpPanel)
    };

    /** Shows or hides the help page over the whole panel. */
    void setHelpShown (bool shouldBeShown);

    //==============================================================================
    // For tests and the end-to-end driver.
    const juce::Array<PatchItem>& getItems() const noexcept { return items; }
    juce::Array<PatchItem>& getItemsForTesting() noexcept { return items; }
    juce::ListBox& getPatchList() noexcept { return patchList; }
    juce::Label& getStatusLabel() noexcept { return statusLabel; }
    juce::Label& getDropHintLabel() noexcept { return dropHintLabel; }
    juce::TextEditor& getCollectionNameEditor() noexcept { return collectionNameEditor; }
    quorrin::gui::TextButton& getConvertButton() noexcept { return *convertButton; }
    HelpIconButton& getHelpButton() noexcept { return helpButton; }
    juce::FileChooser* getFileChooser() noexcept { return fileChooser.get(); }
    quorrin::SharedPointerHandle<quorrin::gui::AlertManager> getAlertManager() const { return alertManager; }
    bool isDragging() const noexcept { return isDraggingOver; }
    bool isHelpVisible() const noexcept { return isHelpShown; }
    HelpPanel& getHelpPanel() noexcept { return helpPanel; }
    quorrin::upb::IconButton& getCloseHelpButton() noexcept { return closeHelpButton; }
    juce::Label& getHelpBodyLabel() noexcept { return helpBodyLabel; }
    juce::Label& getImportBodyLabel() noexcept { return importBodyLabel; }
    bool isBusy() const noexcept { return isConverting; }

    /** Waits for a running worker; the completion message it posted is still delivered. */
    void waitForWorker();

private:
    void setStatus (const juce::String& text);
    void setUpHelp();
    void layOutHelp();

    juce::Array<PatchItem> items;

    juce::Label titleLabel;
    HelpIconButton helpButton;
    juce::ListBox patchList { "patches", this };
    juce::Label dropHintLabel;
    juce::Label collectionNameLabel;
    juce::TextEditor collectionNameEditor;
    std::unique_ptr<quorrin::gui::TextButton> convertButton;
    juce::Label statusLabel;

    HelpPanel helpPanel;
    juce::Label helpTitleLabel, helpBodyLabel, importTitleLabel, importBodyLabel;
    quorrin::upb::IconButton closeHelpButton { "button", 2 };
    quorrin::upb::LookAndFeel iconLookAndFeel;

    bool isDraggingOver = false;
    bool isHelpShown = false;
    std::atomic<bool> isConverting { false };
    std::thread worker;
    std::unique_ptr<juce::FileChooser> fileChooser;
    quorrin::SharedPointerHandle<quorrin::gui::AlertManager> alertManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Content)
};
