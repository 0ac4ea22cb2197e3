/*
 * Pins down how numeric result codes become the reason texts a user reads, in English and through
 * the Chinese translation. Codes go straight into errorText or bareErrorText, except in one test
 * where a scripted MC refuses a request and the code is fetched with OAM_sr_lasterr. Two kinds of
 * state shape the tests. errorText returns a reference to a text kept per thread, which the next
 * call on that thread overwrites, so results are copied before another call. The translator and
 * the message box hook stay in force until taken away, so tests collect texts first, remove them,
 * then compare.
 */
#include "ruv.h"
#include "errorreason.h"

#include "board_model.h"
#include "families.h"
#include "m3g_model.h"
#include "mc_model.h"
#include "mc_rig.h"
#include "net_model.h"
#include "opt_model.h"
#include "params_model.h"
#include "voip_board.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTranslator>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Wording for a code that has no table text and does not fit in 16 bits. The hex digits are passed
// in as text, so the expected value does not depend on the conversion being tested.
QString unknown(const char *hex)
{
    return QStringLiteral("Unknown error code[0X%1] please communication with varko corporation")
        .arg(QString::fromLatin1(hex));
}

TEST(ErrorText, KnownUnknownAndOutOfRangeCodes)
{
    // Three outcomes are covered: a code with a table text, an unnamed code within signed 16 bits,
    // and an unnamed code beyond them. 65537 is 0x10001, whose low half is 1, so it reads as code
    // 1. 70000 is 0x11170; its low half 0x1170 names nothing, so the full value is shown. -4091
    // prints as 0xf005 because 65536 - 4091 = 61445.
    const struct {
        int code;
        QString text;
    } cases[] = {
        {0, QStringLiteral("Reason:Success")},
        {-560, QStringLiteral("Reason: Invalid node number")},
        {-543, QStringLiteral("eason: Route table is full")},
        {-33, QStringLiteral(" Reason:Channel is recording")},
        {-8, QStringLiteral("Reasonv: Authorization fail")},
        {-32768, QStringLiteral("Reason: Unknown error")},
        {65536 + 1, QStringLiteral("Reason: The server does not allow multiple client connections with the same type. "
                                   "If there is a client connected to the server, when a new client with the same "
                                   "type connected to the server, the server disconnect the original connection and "
                                   "accepting the new connection request.")},
        {-65536 - 560, QStringLiteral("Reason: Invalid node number")},  // low 16 bits decide
        {-4095, QStringLiteral("Reason: LinkLost.")},
        {-4096, QStringLiteral("Reason: time out.")},
        {-4092, QStringLiteral("Reason: not support")},
        // A result of the MC's width that no table names still says who refused.
        {-4091, QStringLiteral("Reason: Refused by the MC with result -4091 (0xf005)")},
        {4, QStringLiteral("Reason: Refused by the MC with result 4 (0x4)")},
        {-32767, QStringLiteral("Reason: Refused by the MC with result -32767 (0x8001)")},
        {-555, QStringLiteral("Reason: Refused by the MC with result -555 (0xfdd5)")},
        {70000, unknown("11170")},
        {-1, QStringLiteral("Reason: Refused by the MC: the node or board is not there or does not take this request")},
        {-517, QStringLiteral("Reason: The node's board debug flag (BrdsDbgFlag) is not enabled")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorText(c.code), c.text) << c.code;
}

// The reason alone, for texts that bring their own "Reason:" lead, in both
// languages; a text without such a lead stays whole.
TEST(ErrorText, BareReasonDropsTheLeadOnly)
{
    // The leads of these codes differ in blanks and letters, yet the whole lead goes, with any
    // blank after the colon: " Reason:Channel is recording" becomes "Channel is recording".
    const struct {
        int code;
        const char *english;
        const char *chinese;
    } cases[] = {
        {-537, "Device busy", "设备忙"},
        {-4096, "time out.", "超时。"},
        {0, "Success", "成功"},
        {-543, "Route table is full", "路由表已满"},
        {-33, "Channel is recording", "通道正在录音"},
        {-8, "Authorization fail", "鉴权失败"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bareErrorText(c.code), QString::fromUtf8(c.english)) << c.code;
    EXPECT_EQ(bareErrorText(70000), unknown("11170"));
    // The full text for an unnamed MC result does carry a lead, so it is shortened here, unlike
    // the text for 70000 above.
    EXPECT_EQ(bareErrorText(-305), QStringLiteral("Refused by the MC with result -305 (0xfecf)"));

    QTranslator chinese;
    // Loading is asserted before installing, so a missing file ends the test before the
    // application's language has changed.
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    // The texts are gathered as copies while the translator is installed, because the language is
    // settled when the function is called, not when the result is compared.
    std::vector<QString> translated;
    for (const auto &c : cases)
        translated.push_back(bareErrorText(c.code));
    const QString unknownCode = bareErrorText(70000);
    const QString mcResult = bareErrorText(-305);
    QCoreApplication::removeTranslator(&chinese);
    for (std::size_t i = 0; i < translated.size(); ++i)
        EXPECT_EQ(translated[i], QString::fromUtf8(cases[i].chinese)) << cases[i].code;
    EXPECT_EQ(unknownCode, QString::fromUtf8("未知错误码[0X11170]，请与瓦科公司联系"));
    EXPECT_EQ(mcResult, QString::fromUtf8("被MC拒绝，结果 -305 (0xfecf)"));
}

// Every code Telvord's own table names, and every code it sets itself,
// has a reason of its own in the console.
TEST(ErrorText, EveryCodeOfTheLibraryHasItsOwnReason)
{
    // True when neither fallback wording was used. The second search includes "with result"
    // because the table text for -1 also starts with "Refused by the MC" and must count as a
    // reason of its own.
    const auto fromRow = [](int code) {
        const QString text = errorText(code);
        return !text.contains(QLatin1String("Unknown error code")) && !text.contains(QLatin1String("Refused by the MC with result"));
    };
    // The counter is an int: an int16_t could not pass INT16_MAX, and the loop would not end.
    // OAM_sr_errmsgp serves as the filter, a null result meaning that the library has no text for
    // the code.
    for (int code = INT16_MIN; code <= INT16_MAX; ++code) {
        if (OAM_sr_errmsgp(code)) {
            EXPECT_TRUE(fromRow(code)) << code << " " << errorText(code).toStdString();
        }
    }
    // These are checked without asking the library's table first, so a code missing there is still
    // tested.
    for (int code : {OAM_ERR_TIMEOUT, OAM_ERR_LINKLOST, OAM_ERR_NOSN, OAM_ERR_SENDQFULL, OAM_ERR_NOTSUPPORT,
                     OAM_ERR_MSGTYPE, OAM_ERR_NODENO, OAM_ERR_BRDNO, OAM_ERR_PARAM, OAM_ERR_BRDTYPE, OAM_ERR_BUSY, -558,
                     -32768})
        EXPECT_TRUE(fromRow(code)) << code;
}

// Every refusal the stand-in MC gives, as Telvord hands it on, reads as a
// reason of its own meaning, never "Unknown error code".
TEST(ErrorText, EveryRefusalOfTheStandInMcHasItsReason)
{
    // The rig supplies the host and port for the connection, so it is created before OAM_Api_Init
    // and is still alive at OAM_Api_Uninit.
    krig::McRig rig;
    krig::McRig::useFreshLogDir("errortext");
    ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
    // Requests need the link; without it the cases below would report link errors instead of the
    // scripted codes, so the test stops here.
    ASSERT_TRUE(krig::waitLinkOk());
    const struct {
        int16_t ret;
        const char *reason;
    } cases[] = {
        {mcsim::kRetM3gNoUnit, "Reason: The M3GC unit does not exist"},
        {mcsim::kRetM3gNotM3g, "Reason: No 3G board at this address"},
        {mcsim::kRetM3gAssigned, "Reason: The 3G board is already assigned to this M3GC unit"},
        {mcsim::kRetM3gNotAssigned, "Reason: The 3G board is not assigned to this M3GC unit"},
        {mcsim::kRetM3gBadArg, "Reason: Invalid M3GC request"},
        {mcsim::kRetNoSuchNode, "Reason: The node is not exist"},
        {mcsim::kRetNoSuchBoard, "Reason: Invalid module number"},
        {mcsim::kRetNoSuchFile, "Reason: The file is not exist"},
        {mcsim::kRetCancelled, "Reason: Network error"},
        {mcsim::kRetRoutesFull, "eason: Route table is full"},
        {mcsim::kRetNoSuchRoute, "Reason: Invalid other parameter"},
        {mcsim::kRetNoSuchUser, "Reason: The user is not exsit"},
        {mcsim::kRetUserExists, "Reason: The user is exist"},
        {mcsim::kRetUsersFull, "Reason: No Resources"},
        {mcsim::kRetNoSuchUnit, "Reason: Invalid module number"},
        {mcsim::kRetAuthRefused, "Reasonv: Authorization fail"},
        {mcsim::kRetOptNoBoard, "Reason: Invalid board number"},
        {mcsim::kRetOptBadArg, "Reason: Invalid other parameter"},
        {mcsim::kRetOptSameState, "Reason:state error"},
        {mcsim::kRetParmRefused, "Reason: Invalid other parameter"},
        {mcsim::kRetVoipRefused, "Reason: Invalid other parameter"},
        {mcsim::kRetRefused, "Reason: Refused by the MC: the node or board is not there or does not take this request"},
        {mcsim::kNetRetNoNode, "Reason: The node is not exist"},
        // What Telvord makes of two of the MC's own codes.
        {-301, "Reason:No valid clock available in the specified reference clock source"},
        {-237, "Reason: No Resources"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ret);
        // One scripted answer is queued for the one request that follows, so no answer is left
        // over for the next case. Every code travels through the same M3GC request, including
        // those that belong to files, routes or users.
        rig.mc.script({.mt = mcsim::kMtM3gcGetCfg, .times = 1, .ret = c.ret});
        M3GC_CFG cfg{};
        // The call itself just reports -1; the MC's code has to be read from OAM_sr_lasterr before
        // another call replaces it.
        EXPECT_EQ(OAM_m3gc_getcfg(0, &cfg, 0), -1);
        EXPECT_EQ(errorText(OAM_sr_lasterr()), QString::fromLatin1(c.reason));
    }
    OAM_Api_Uninit();
}

TEST(ErrorText, NextCallOnTheSameThreadOverwrites)
{
    // Both names are references, so they show the same object and the first now reads as the
    // second code's text. A caller that needs two texts at once must copy the first.
    const QString &first = errorText(0);
    const QString &second = errorText(-560);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, QStringLiteral("Reason: Invalid node number"));
}

TEST(ErrorText, EachThreadGetsItsOwnCodesText)
{
    // Expected texts are copied on the main thread before any worker starts, and after that they
    // are only read, so they need no lock.
    const int codes[] = {0, -560, -559, -542, -4095, -556, -7, 3};
    std::vector<QString> expected;
    for (int code : codes)
        expected.push_back(errorText(code));
    // Workers count differences in an atomic and leave the assertion to the main thread after the
    // joins.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (size_t t = 0; t < std::size(codes); ++t) {
        // The index is captured by value because the loop changes it while earlier threads are
        // running. Each of the 8 threads asks 2000 times, which gives their calls room to overlap.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i)
                if (errorText(codes[t]) != expected[t])
                    ++mismatches;
        });
    }
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// The compiled Chinese translation reaches the reason texts and the boxes.
TEST(ErrorText, TranslatedWithTheChineseFile)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    // Held by value: as references, these four would all show the text of the last call, the one
    // for -4096.
    const QString success = errorText(0);
    const QString unknownCode = errorText(70000);
    const QString mcResult = errorText(-4091);
    const QString timeOut = errorText(-4096);
    QString boxText;
    // The hook receives the box's text and answers with OK, so the test can read the text without
    // anyone pressing a button.
    setMsgBoxHook([&](MsgBoxKind, const QString &text) {
        boxText = text;
        return int(QMessageBox::Ok);
    });
    // The format is filled in first, giving "Cancel", and that result is looked up. Looking up the
    // bare "%s" could not find the word.
    infoMsgBox("%s", "Cancel");  // translated after formatting
    // The hook holds a reference to the local boxText, so it must be cleared before this function
    // returns.
    setMsgBoxHook({});
    QCoreApplication::removeTranslator(&chinese);

    EXPECT_EQ(success, QString::fromUtf8("原因：成功"));
    EXPECT_EQ(unknownCode, QString::fromUtf8("未知错误码[0X11170]，请与瓦科公司联系"));
    EXPECT_EQ(mcResult, QString::fromUtf8("原因：被MC拒绝，结果 -4091 (0xf005)"));
    EXPECT_EQ(timeOut, QString::fromUtf8("原因：超时。"));
    EXPECT_EQ(boxText, QString::fromUtf8("取消"));
    // English is back once the translator is gone, which shows that the Chinese text was not kept
    // from the earlier call.
    EXPECT_EQ(errorText(0), QStringLiteral("Reason:Success"));
}
}  // namespace
