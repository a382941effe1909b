#include <juce_gui_basics/juce_gui_basics.h>

#include <gmock/gmock.h>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    // One framework initialisation for the whole run: components, fonts and the
    // message manager all need it, and it must outlive every test.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
