#include "ConverterLookAndFeel.h"
#include "MainComponent.h"

#include <toolkit/gui/Quorrin_GlobalStyleSheet.h>

namespace
{
constexpr int minimumWidth = 376, minimumHeight = 442, maximumWidth = 774, maximumHeight = 910;
constexpr double designAspectRatio = 0.85; // 442 / 520
} // namespace

/** The program: one look-and-feel, one window, quit without asking. */
class PellidorSysexConverterApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Pellidor SysEx Conversion Tool"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        // Installed before any component exists, so that every one of them (the
        // alerts included) draws with it.
        lookAndFeel = std::make_unique<ConverterLookAndFeel>();
        juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());
        mainWindow = std::make_unique<MainWindow> (getApplicationName(), *lookAndFeel);
    }

    void shutdown() override
    {
        // The window (which waits for a running conversion) must go before the
        // look-and-feel it draws with.
        mainWindow = nullptr;
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        lookAndFeel = nullptr;
    }

    void systemRequestedQuit() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }

    void anotherInstanceStarted (const juce::String&) override {}

    ~PellidorSysexConverterApplication() override
    {
        mainWindow = nullptr;
        lookAndFeel = nullptr;
    }

    /** The one window; its content is the main panel. */
    class MainWindow final : public juce::DocumentWindow
    {
    public:
        MainWindow (const juce::String& name, juce::LookAndFeel& lookAndFeelToUse)
            : DocumentWindow (name, quorrin::gui::GlobalStyleSheet::n_DarkestGrey, DocumentWindow::allButtons, true)
        {
            setUsingNativeTitleBar (true);
            setLookAndFeel (&lookAndFeelToUse);
            setContentOwned (new MainComponent(), true);
            setResizable (true, true);
            setResizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);

            if (auto* aspectConstrainer = getConstrainer())
                aspectConstrainer->setFixedAspectRatio (designAspectRatio);

            centreWithSize (getWidth(), getHeight());
            setVisible (true);
        }

        ~MainWindow() override { setLookAndFeel (nullptr); }

        void closeButtonPressed() override { JUCEApplication::getInstance()->systemRequestedQuit(); }

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

private:
    std::unique_ptr<ConverterLookAndFeel> lookAndFeel;
    std::unique_ptr<MainWindow> mainWindow;
};

START_JUCE_APPLICATION (PellidorSysexConverterApplication)
