// The stroke a newcomer draws first, from the unsolved picture and its caption alone, for
// the stages whose pictures once asked for something other than their answer: played
// through the real game scene in the default order, each must solve its level.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StageRun.h"

namespace pn::stage_test {
namespace {

// Stage id -> the stroke's points (canvas units, as the `stroke` command takes them).
const std::map<int, std::string> kNaturalStrokes = {
    {2, "340 975 340 1420"},   // the stick straight down from the candy to its shadow
    {15, "460 1120 460 640"},  // the handle straight up out of the broom's socket
    {16, "640 600 640 1185"},  // ring to ring
    {20, "640 640 640 400"},   // the handle straight up out of the parfait
    {22, "500 920 420 850 360 830 370 900 430 970 510 990"},  // a wing like the far one
    {25, "778 1160 840 1130 865 1090 840 1060 812 1085 830 1120 880 1120 920 1090"},
    {27, "722 980 570 980"},                   // a short lever from the pivot
    {28, "435 935 645 935"},                   // straight across, knob to knob
    {30, "340 980 240 850 240 1110 340 980"},  // a closed triangle of a fin
    {32, "370 1240 700 1240"},                 // between the broken rung's stubs
    {34, "340 1190 100 1190"},                 // straight out of the socket
    {35, "505 1280 170 1280"},                 // straight along the floor to the hole
    {42, "365 1030 365 720"},                  // straight up out of the blowhole
    {43, "280 860 420 860 540 840 610 760 590 660 510 630 450 690 480 790 580 860 700 940 800 1120"},
    {44, "660 1165 660 1400"},  // down from the eyelet
    {47, "520 1300 650 1180 730 1000 740 860 680 770 590 760 540 820 560 890"},
    {48, "560 850 480 980 560 1010 470 1190"},  // cloud to treetop
    {51, "186 712 540 975 894 712"},            // the flap folded down
    {56, "320 970 760 960"},                    // a level branch to under the bird
    {57, "651 752 140 1370"},                   // nozzle to launch pad
    {59, "540 918 540 830 560 790 600 775 635 800 640 850"},
    {60, "450 1050 400 1030 385 1070 430 1090 540 1068 650 1090 695 1070 680 1030 630 1050"},
    {63, "300 1500 760 895"},  // straight from the car to the door
    {66, "640 900 630 800 560 770 480 790 450 860 450 930"},
    // a loop above the hat from the raised hand
    {69,
     "642 872 637 760 582 735 507 730 441 715 391 692 365 665 365 635 391 608 441 585 "
     "507 570 582 565 657 570 723 585 773 608 799 635 799 665 773 692 723 715 657 730 582 735"},
    {71, "365 845 420 800 475 860 530 800 585 860 640 800 695 860 740 835"},
    {74, "380 1125 380 1440"},  // straight down to the base plate
    {81, "625 1040 705 1040 710 700"},
    {84, "668 1090 700 1180 640 1250 620 1380 540 1300 505 1230"},
    {85, "680 1010 820 980 880 880 870 780 810 770"},
    {87,
     "430 850 442 781 476 721 530 677 595 653 664 653 729 677 783 721 817 781 830 850 817 918 783 978 "
     "729 1022 664 1046 595 1046 530 1022 476 978 442 918 430 850"},
    {88, "240 1010 840 1010"},
    {89, "740 900 740 720"},
    {90,
     "540 1010 440 930 360 900 360 980 460 1010 540 1010 640 930 720 900 720 980 620 1010 540 1010 600 1150 "
     "630 1290"},
    {91, "545 1180 620 1215 700 1145 780 1210 860 1150"},
    {92, "705 845 615 1145"},  // hand to drum head
    {96, "830 650 935 850 905 1085 745 1245 535 1300 400 1225"},
    {97,
     "180 960 201 929 264 902 360 882 477 871 602 871 719 882 815 902 878 929 900 960 878 990 815 1017 "
     "720 1037 602 1048 477 1048 360 1037 264 1017 201 990 180 960"},
    {98, "450 870 495 830 540 860 585 830 630 870"},
};

TEST_F(StageScenario, TheStrokeANewcomerDrawsFirstSolvesEachMendedStage) {
    // Levels play stage ids 1.. in order here (every listed id is below the repeats at 38 and 46).
    const int lastLevel = kNaturalStrokes.rbegin()->first;
    std::string script = "wait 0.5\n";
    for (int level = 1; level <= lastLevel; ++level) {
        if (auto it = kNaturalStrokes.find(level); it != kNaturalStrokes.end())
            script += "stroke " + it->second + "\nwait 0.1\nstate\n";
        // A refused stroke leaves the level unsolved; the answer then moves the run on.
        script += kSolveAndNext;
    }
    script += "quit\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), kNaturalStrokes.size()) << run.err;
    size_t i = 0;
    for (const auto& [stageId, stroke] : kNaturalStrokes) {
        const auto& state = run.states[i++];
        EXPECT_EQ(state["stageId"], stageId);
        EXPECT_EQ(state["succeeded"], true) << "stage " << stageId << " refuses " << stroke;
    }
}

}  // namespace
}  // namespace pn::stage_test
