/*
 * Damages one entry of a well-played save at a time and checks that the game still starts.
 * Damages() derives the cases from kSave and the billiards file, ReaderOf() picks the activity to
 * start, and StartOn() runs the game and collects preferences, errors, warnings and file names.
 * Each outcome is compared with a run of the same activity on the undamaged save. Entries that
 * cannot be understood must also survive under their name with ".damaged" added.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

#include "core/helpers/EnumName.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "support/Game.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using enum MainGameTypeDefine;

/// A save some way into every activity, as play left it.
const Prefs::Values kSave = {
    {"BagData", R"({"keys":[10001],"values":[30]})"},
    {"BallSkin", 1001},
    {"BuildingData",
     "{\n\t\"ver\":\"103\",\n\t\"currentBuildingID\":\"1\",\n\t\"currentBuildingProgress\":\"84\",\n\t\"workerAttrLv\":"
     "\"8\",\n\t\"workerCntLv\":\"5\",\n\t\"goldEarningLv\":\"4\",\n\t\"playerLv\":\"3\",\n\t\"playerExp\":\"18\",\n\t"
     "\"hasPlayedBuildingFlag\":\"True\",\n\t\"freeAdSupermanFlag\":\"False\",\n\t\"multipleGoldStartTick\":\"0\",\n\t"
     "\"multipleGoldStacks\":\"0\",\n\t\"multipleGoldSurive\":\"0\",\n\t\"getMoreCoinsTime\":\"0\",\n\t"
     "\"lastGetMoreCoinsTime\":\"0\",\n\t\"FinishBuildingID\":[],\n\t\"VisitedBuildingID\":[1],\n\t\"FinishedGuide\":"
     "[1,2,3,4]\n}\n"},
    {"Coin", 481},
    {"DiamondAdCountStr", 5},
    {"ForbidAd", 1},
    {"ForbidShake", 0},
    {"ForbidVoice", 0},
    {"GameLocation", 2},
    {"HexChessDir", 3},
    {"HexChessOneLv", 3},
    {"HexChessTwoLv", 4},
    {"HexCurrentMaxComLvStr", 6},
    {"HexAllPlaedHexCount", 40},
    {"HexFirstEnterGameGuideStr", 1},
    {"HexFlyUseCountStr", 1},
    {"HexPlanePlacedChessIdStr", -1},
    {"HexSkin", 2003},
    {"HexStagePlaedHexCount", 40},
    {"HasPlane", 0},
    {"LastLoginDayStr", "1799971200"},
    {"MergerBallPlane", 13},
    {"NewBuildingUser", 5},
    {"PlaneType", 1},
    {"QualityLv", 3},
    {"SkinData", R"({"target":[1001,2001,2003]})"},
    {"TapBuildingGuide", 1},
    {"TotalPlaneCnt", 2},
    {"ballList",
     R"({"m_listBalls":[{"id":2,"x":"-1.477","y":"0.402","hasPlane":0},{"id":7,"x":"-2.509","y":"0.7","hasPlane":0},)"
     R"({"id":1,"x":"1.044","y":"0.354","hasPlane":0},{"id":6,"x":"-0.549","y":"0.955","hasPlane":0}]})"},
    {"ball_exp", 36},
    {"ball_level", 3},
    {"ball_score", 539},
    {"desktop.guestCreated", "1800003600033"},
    {"desktop.guestId", "guest-d1a36c7ea98046f4"},
    {"desktop.orders",
     R"([{"productId":"mergeyard.no_ads","productName":"No more ad breaks","orderId":"test-1800003668933-1",)"
     R"("fpId":"guest-d1a36c7ea98046f4","amount":2.99,"currency":"USD","transactionId":"test-1800003668933-1"}])"},
    {"difficulty", 2},
    {"give_raffleTicket_date", "639356004543333361"},
    {"hexList", R"({"HexInfoRecords":[{"id":32,"lvIndex":6},{"id":33,"lvIndex":3},{"id":43,"lvIndex":2}]})"},
    {"hex_exp", 18},
    {"hex_score", 104},
    {"initRaffleTicket", 1},
    {"lockBallCfgId", 2},
    {"multipleTimesTicket", 0},
    {"nextBallId", 3},
    {"raffleTicket", 32},
    {"wheelFortune_open_date", "639356004000666666"},
};

// This activity keeps its state in a file of the save folder, not in the preferences, so its
// damages take their own path through the test.
constexpr char kBilliardsFile[] = "BilliardsSaveData.config";
constexpr char kBilliardsSave[] =
    R"({"_curBarrier":1,"_curLv":2,"_curExp":3.0,"_curScore":26,"_maxScore":0,"_curShootCount":10,)"
    R"("_lastPlayerlv":0,"_bombCount":0,"_allRoundCount":0,"isFirstShoot":0,"curBarrierShootedCount":0,)"
    R"("totalShootedCount":0,"_ballPosDatas":{"m_listBalls":[{"id":4,"x":2.0955286,"y":0.6124999,"z":4.1491003},)"
    R"({"id":2,"x":-0.8342302,"y":0.53749996,"z":4.936977}]}})";

/// What the game may rightly work out again from a damaged key.
const std::map<std::string, std::vector<std::string>, std::less<>> kDerived = {
    {"ballList", {"nextBallId"}},
    {"lockBallCfgId", {"ballList"}},
    {"HexChessOneLv", {"HexChessDir", "HexChessTwoLv"}},
    {"HexChessTwoLv", {"HexChessDir", "HexChessOneLv"}},
    {"difficulty", {"nextBallId"}},
    {"NewBuildingUser", {"give_raffleTicket_date"}},
    {"raffleTicket", {"give_raffleTicket_date"}},
};

/// A negative number of these cannot be understood.
const std::set<std::string, std::less<>> kCounts = {"Coin",      "DiamondAdCountStr", "MergerBallPlane",
                                                    "ball_exp",  "ball_score",        "hex_exp",
                                                    "hex_score", "raffleTicket",      "multipleTimesTicket"};

/// The activity that reads a key; those read at start-up are tried in the building world.
MainGameTypeDefine ReaderOf(std::string_view key) {
    // Lists the ball keys that the prefix does not catch. The comparison heeds case, so BallSkin
    // matches neither and is tried in the building world.
    constexpr std::string_view kBallKeys[] = {"lockBallCfgId", "difficulty", "MergerBallPlane", "nextBallId",
                                              "HasPlane",      "PlaneType",  "TotalPlaneCnt"};
    if (key.starts_with("ball") || std::ranges::count(kBallKeys, key)) {
        return e_Ball2048;
    }
    if (key.starts_with("hex") || key.starts_with("Hex")) return e_Hex;
    return key == kBilliardsFile ? e_Billiard : e_Home;
}

// One case of the test. `value` replaces a preference; when it is empty, `fileContent` replaces
// the billiards file instead.
struct Damage {
    std::string key;
    std::string kind;
    std::optional<Prefs::Value> value;  // none for a file
    std::string fileContent;
    /// The game must keep it aside, for it cannot be understood.
    bool isUnreadable;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter of a
// failed case.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.key << " " << damage.kind;
}

std::vector<Damage> Damages() {
    std::vector<Damage> damages;
    for (const auto& [key, good] : kSave) {
        if (const auto* text = std::get_if<std::string>(&good)) {
            std::string absurd = *text;
            // Puts nine nines in place of every 1, then steps over them to go on with the rest:
            // "103" becomes "99999999903". A text without a 1 stays as it was. The result keeps
            // its form and is only out of range, so it counts as readable.
            for (std::size_t at = 0; (at = absurd.find('1', at)) != std::string::npos; at += 9) {
                absurd.replace(at, 1, "999999999");
            }
            const std::string truncated = text->substr(0, text->size() / 2);
            // Half a number or a name is still one; half a record is not.
            const bool isRecord = text->starts_with('{') || text->starts_with('[');
            damages.push_back({key, "truncated", truncated, {}, isRecord});
            // A number where a text belongs is unreadable for every key, even for texts that hold
            // nothing but digits.
            damages.push_back({key, "wrong type", std::int64_t{12345}, {}, true});
            damages.push_back({key, "absurd", absurd, {}, false});
            // A text made of digits stands for a number, so "12ab" must be refused as a whole and
            // not read as 12.
            if (std::ranges::all_of(*text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                damages.push_back({key, "not a number", std::string("12ab"), {}, true});
            }
            // Emptied counts as no value, so nothing has to be kept aside.
            damages.push_back({key, "emptied", std::string(), {}, false});
        } else {
            damages.push_back({key, "wrong type", std::string("abc"), {}, true});
            // The largest int is still a valid number, and the game has to cope with it.
            damages.push_back({key, "absurd", std::int64_t{INT_MAX}, {}, false});
            // Whether a negative number makes sense depends on the key: Coin cannot be below zero,
            // whereas HexPlanePlacedChessIdStr is -1 in the good save.
            damages.push_back({key, "negative", std::int64_t{-INT_MAX}, {}, kCounts.contains(key)});
        }
    }
    const std::string billiards = kBilliardsSave;
    // As with the preferences, an empty file counts as none, half a record is unreadable, and so
    // is sound JSON of the wrong kind.
    damages.push_back({kBilliardsFile, "emptied", std::nullopt, "", false});
    damages.push_back({kBilliardsFile, "truncated", std::nullopt, billiards.substr(0, billiards.size() / 2), true});
    damages.push_back({kBilliardsFile, "wrong type", std::nullopt, "[1,2,3]", true});
    return damages;
}

// Picks the setter by the type the value holds, so that a damage of the wrong type really is
// stored as that type. Whole numbers are narrowed to int, which INT_MAX and its negative both fit.
void Store(std::string_view key, const Prefs::Value& value) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                Prefs::SetString(key, held);
            } else if constexpr (std::is_same_v<Held, double>) {
                Prefs::SetFloat(key, static_cast<float>(held));
            } else {
                Prefs::SetInt(key, static_cast<int>(held));
            }
        },
        value);
}

// What is left of one run, copied out so that it can be compared after the game and its folder are
// gone.
struct Outcome {
    Prefs::Values prefs;
    std::string errors;
    std::string warnings;
    std::vector<std::string> files;
};

/// Starts the game on the save with `damage` done to it, and plays a moment.
Outcome StartOn(MainGameTypeDefine activity, const Damage* damage) {
    // Declared before the game, so the folder outlives it and is removed only when the outcome is
    // complete.
    const TempDir folder;
    // A damage without a value is one to the file; all other cases get the good file.
    Files::Write(folder.Path() / kBilliardsFile,
                 damage && !damage->value ? damage->fileContent : std::string(kBilliardsSave));
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = folder.Path();
    Outcome outcome;
    {
        Game game({.firstScene = activity}, config);
        // Preferences are filled after the game is constructed but before it loads, so the
        // activity starts on them. The damaged entry goes in last and overwrites the good one.
        for (const auto& [key, value] : kSave) Store(key, value);
        if (damage && damage->value) Store(damage->key, *damage->value);
        game.WaitUntilLoaded();
        game.Wait(1);
        // Taken while the game still runs, since the block's end destroys it.
        outcome.prefs = Prefs::All();
        outcome.errors = game.Errors();
        for (const LogEntry& entry : game.Entries()) {
            if (entry.level == LogLevel::Warning) outcome.warnings += entry.message + '\n';
        }
    }
    // Listed after the game is gone, so files written while it shuts down are seen too.
    for (const auto& entry : fs::directory_iterator(folder.Path())) outcome.files.push_back(entry.path().filename());
    return outcome;
}

const Outcome& Undamaged(MainGameTypeDefine activity) {
    // A start takes time and many cases share an activity, so each undamaged run is made once and
    // kept. References into a std::map stay valid when further entries are added, so callers may
    // hold on to them.
    static std::map<MainGameTypeDefine, Outcome> outcomes;
    if (!outcomes.contains(activity)) outcomes[activity] = StartOn(activity, nullptr);
    return outcomes[activity];
}

struct DamagedSaveTest : testing::TestWithParam<Damage> {};

TEST_P(DamagedSaveTest, TheGameStartsKeepsWhatItCannotReadAndLosesNothingElse) {
    const Damage& damage = GetParam();
    const MainGameTypeDefine activity = ReaderOf(damage.key);
    // The yardstick is a run on the good save, not kSave itself, because the game changes and adds
    // preferences of its own while it starts and plays.
    const Outcome& undamaged = Undamaged(activity);
    const Outcome outcome = StartOn(activity, &damage);
    ASSERT_EQ(outcome.errors, "") << "in " << EnumName(activity);

    const auto derived = kDerived.find(damage.key);
    for (const auto& [key, value] : undamaged.prefs) {
        // Leaves out the damaged key and those worked out from it: with a damaged lockBallCfgId,
        // for example, ballList may differ as well.
        if (key == damage.key || (derived != kDerived.end() && std::ranges::count(derived->second, key))) continue;
        // A missing key is compared as "(gone)", so a loss shows up as a change. Only keys of the
        // undamaged run are visited, so an added ".damaged" entry does no harm.
        EXPECT_EQ(outcome.prefs.contains(key) ? outcome.prefs.at(key) : Prefs::Value("(gone)"), value)
            << key << " changed";
    }
    // For Coin this is "Coin.damaged"; for the billiards file it is a file name in the save
    // folder.
    const std::string kept = damage.key + ".damaged";
    if (damage.isUnreadable && damage.value) {
        ASSERT_TRUE(outcome.prefs.contains(kept)) << outcome.warnings;
        // The copy has to hold exactly what was stored, type included, so that nothing is lost.
        // For a file only the name is checked.
        EXPECT_EQ(outcome.prefs.at(kept), *damage.value);
        EXPECT_THAT(outcome.warnings, testing::HasSubstr(kept));
    } else if (damage.isUnreadable) {
        EXPECT_THAT(outcome.files, testing::Contains(kept));
        EXPECT_THAT(outcome.warnings, testing::HasSubstr(kept));
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(Damages()), [](const auto& info) {
    // GoogleTest allows only letters, digits and underscores in a name, so "ballList" with "wrong
    // type" becomes ballList_wrong_type. Names must also be unique, so no key may have two damages
    // of the same kind.
    std::string name = info.param.key + "_" + info.param.kind;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace yard
