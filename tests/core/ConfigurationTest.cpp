/*
 * Checks how the application's settings and message texts are loaded, which of them outlast a
 * restart, what is reported when they cannot be used, and how the configured server is probed.
 * Requests go through functions of AppConfig and InternetConnManager that need no object, so
 * restart() separates one run of the application from the next. AppConfig answers with events:
 * reportOf listens, makes the request, lets the device settle and returns the reports as one
 * string. Tests that need their own configuration write an application folder with install and
 * package before they load.
 */
#include "core/AppConfig.h"
#include "core/InternetConnManager.h"
#include "core/files/CacheFile.h"
#include "framework/IOErrorEvent.h"
#include "support/FoundationTest.h"

#include <QFile>

namespace {

class ConfigurationTest : public FoundationTest
{
protected:
    /// "complete", or "error: " and its text; several reports would be joined.
    QString reportOf(const std::function<void()> &request)
    {
        // A request that reports nothing leaves this empty, and one that completes twice gives
        // "completecomplete", so a comparison with one report catches both.
        QString reports;
        EventDispatcher &source = AppConfig::eventDispatcher();
        // The handlers write to the local string by reference, so the subscriptions are locals
        // declared after it and are destroyed before it.
        const auto complete = source.on(Event::COMPLETE, [&] { reports += "complete"; });
        const auto error =
            source.on(IOErrorEvent::IO_ERROR, [&](const IOErrorEvent &event) { reports += "error: " + event.text; });
        request();
        device.settle();
        return reports;
    }

    /// Starts on an application folder that holds nothing but the English message file and this configuration.
    void install(const QByteArray &configuration)
    {
        // The folder is redirected first because package() builds its paths from it, and the
        // restart comes last so that the new run starts with both files in place.
        device.folders.application = device.dataDir.filePath("application");
        package("Application.xml", configuration);
        package("config/Message_ENG.xml", "<m><sysMsg><Text1>Offline</Text1></sysMsg></m>");
        restart();
    }

    // Writes below whatever application folder is set at the moment of the call, so after
    // install() it adds to or replaces the files of that private folder.
    void package(const QString &file, const QByteArray &content)
    {
        CacheFile::write(device.folders.application + '/' + file, content);
    }
};

TEST_F(ConfigurationTest, ThePackagedSettingsLoadInEnglish)
{
    ASSERT_EQ(reportOf(AppConfig::load), "complete");

    EXPECT_EQ(AppConfig::selectedLanguage(), "english");
    EXPECT_EQ(AppConfig::selectedAttendanceAppState(), "vantorix");
    EXPECT_EQ(AppConfig::requestURL(), "https://centre.example.com/pexa/teacherApp/teacherAppRequest.php");
    EXPECT_EQ(AppConfig::pinkyDeviceName(), "FSRKB-EWQ");
    EXPECT_EQ(AppConfig::uiMsg("NoSuchLabel"), "");
}

TEST_F(ConfigurationTest, TheTeachersChoicesSurviveARestart)
{
    reportOf(AppConfig::load);
    const QString english = AppConfig::sysMsg("Text1");
    // Choosing the current language is answered with an error event, so an error report here does
    // not mean that a file could not be read.
    EXPECT_EQ(reportOf([] { AppConfig::changeLanguage("english"); }),
              "error: It seems the selected language is just the same with the current one.");
    EXPECT_EQ(reportOf([] { AppConfig::changeLanguage("chinese"); }), "complete");
    const QString chinese = AppConfig::sysMsg("Text1");
    EXPECT_NE(chinese, english);
    AppConfig::changeAttendanceAppState("pinky");

    // The packaged defaults are English and "vantorix", so Chinese texts and "pinky" after this
    // restart can only come from the stored choices.
    restart();
    reportOf(AppConfig::load);

    EXPECT_EQ(AppConfig::sysMsg("Text1"), chinese);
    EXPECT_EQ(AppConfig::selectedAttendanceAppState(), "pinky");
}

TEST_F(ConfigurationTest, AnUnusableConfigurationGivesOneReportAndSetsNothing)
{
    // A hundred thousand open elements: a reader that calls itself for each level could run out of
    // stack, yet this must end in the same report as any broken file.
    const QByteArray tooDeep = QByteArray("<a>").repeated(100'000);
    // The fourth content is well-formed but names no language. Its state must not be taken over
    // either, which the check of attendanceAppState shows.
    for (const QByteArray &content :
         QByteArrayList{"", "\x89PNG", "<q><language>English</language>", "<q><state>pinky</state></q>", tooDeep}) {
        install(content);
        EXPECT_EQ(reportOf(AppConfig::load), "error: ") << content.left(40).constData();
        EXPECT_FALSE(AppConfig::selectedLanguage());
        EXPECT_FALSE(AppConfig::attendanceAppState());
    }
    // The folder of the last round is still in use, so now the file itself is missing rather than
    // unusable.
    QFile::remove(device.folders.application + "/Application.xml");
    EXPECT_EQ(reportOf(AppConfig::load), "error: ");
}

TEST_F(ConfigurationTest, AnUnusableMessageFileIsNamedAndTheOldTextsStay)
{
    install("<q><language>English</language></q>");
    ASSERT_EQ(reportOf(AppConfig::load), "complete");
    EXPECT_FALSE(AppConfig::selectedAttendanceAppState());
    const auto namesTheFile = testing::MatchesRegex("error: .*Message_CHI.xml.*");

    // Any language but English is Chinese.
    EXPECT_THAT(reportOf([] { AppConfig::changeLanguage("malay"); }).toStdString(), namesTheFile);
    package("config/Message_CHI.xml", "<m><sysMsg><Text1>half");
    // The failed change has still made Chinese the language to load: loadMessage takes no argument
    // and names the Chinese file again, which now exists but breaks off inside Text1.
    EXPECT_THAT(reportOf(AppConfig::loadMessage).toStdString(), namesTheFile);

    // "Offline" comes from the English file that install() wrote, so neither failure may have
    // replaced or emptied the texts in use.
    EXPECT_EQ(AppConfig::sysMsg("Text1"), "Offline");
}

TEST_F(ConfigurationTest, AnyAnswerOfTheGivenServerMakesItReachableAndWaitersShareTheProbe)
{
    // The test server is given no content here, so whatever it answers to the probe is no prepared
    // page and still counts as reachable.
    const std::pair<QString, bool> cases[] = {{server.address(""), true}, {"http://127.0.0.1:1", false}};
    for (const auto &[address, isReachable] : cases) {
        restart(QUrl(address));
        reportOf(AppConfig::load);
        EXPECT_EQ(AppConfig::requestURL(), address + "/pexa/teacherApp/teacherAppRequest.php");

        std::vector<bool> answers;
        const auto note = [&](bool available) { answers.push_back(available); };
        // Both checks are made before the device settles, so the second one meets a probe that is
        // still under way.
        const auto first = InternetConnManager::urlMonitor().check(note);
        const auto second = InternetConnManager::urlMonitor().check(note);
        device.settle();
        EXPECT_EQ(answers, std::vector<bool>(2, isReachable));
    }
    // Of the two rounds only the first points at this server, so its two waiters must have caused
    // a single request.
    EXPECT_EQ(server.requests.size(), 1);
}

/// Every "section/key" of a packaged message file that has a text.
QStringList wordedKeys(const QString &file)
{
    // Reads the packaged file directly, so that both languages can be compared without selecting
    // either of them.
    const XmlFile messages = XmlFile::read(platform().folders.application + "/config/" + file);
    QStringList keys;
    for (const XmlElement &section : messages.root.value().children) {
        for (const XmlElement &message : section.children) {
            if (!message.text.isEmpty())
                keys << section.name + '/' + message.name;
        }
    }
    return keys;
}

TEST_F(ConfigurationTest, BothLanguagesWordEveryKeyOnce)
{
    QStringList needed{"levels/pren", "levels/k2"};
    for (const int number : {1,  4,  5,  9,   11,  26,  27,  28,  37,  38,  39,  48,  49,  71,  78,  79,  84,
                             92, 95, 96, 101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114, 115})
        needed << QString("sysMsg/Text%1").arg(number);
    for (const int number :
         {5,   10,  14,  29,  41,  46,  49,  59,  64,  65,  66,  68,  70,  71,  83,  84,  85,  86,  87,  88,
          123, 161, 162, 165, 170, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 186, 187,
          188, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 206, 207, 208, 209, 210, 211, 212})
        needed << QString("uiMsg/Label%1").arg(number);
    for (int number = 1; number <= 13; ++number)
        needed << QString("VisualCheck/VC%1").arg(number);

    QStringList english = wordedKeys("Message_ENG.xml");
    // The keys are kept in file order, so this demands the same keys in the same order. The check
    // for duplicates below then holds for the Chinese file too.
    EXPECT_EQ(wordedKeys("Message_CHI.xml"), english);
    EXPECT_EQ(english.removeDuplicates(), 0);
    for (const QString &key : needed)
        EXPECT_TRUE(english.contains(key)) << qPrintable(key);
}

} // namespace
