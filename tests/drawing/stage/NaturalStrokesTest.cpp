// The strokes a newcomer draws first, from the unsolved picture and its caption alone, for
// the stages whose pictures once asked for something other than their answer (several where
// the picture fairly allows several readings): played through the real game scene, each on a
// level of its own, each must solve its level.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StageRun.h"

namespace pn::stage_test {
namespace {

// Stage id and the stroke's points (canvas units, as the `stroke` command takes them).
const std::vector<std::pair<int, std::string>> kNaturalStrokes = {
    {2, "340 975 340 1420"},   // the stick straight down from the candy to its shadow
    {15, "460 1120 460 640"},  // the handle straight up out of the broom's socket
    {16, "640 600 640 1185"},  // ring to ring
    {20, "640 640 640 400"},   // the handle straight up out of the parfait
    {22, "500 920 420 850 360 830 370 900 430 970 510 990"},  // a wing like the far one
    {25, "778 1160 840 1130 865 1090 840 1060 812 1085 830 1120 880 1120 920 1090"},
    {27, "722 980 540 980"},                   // from the pivot along the lever's outline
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
    // a loop above the hat from the raised hand, and a rounder one
    {69,
     "782 650 767 696 723 735 659 761 582 770 505 761 441 735 397 696 382 650 397 604 441 565 505 539 582 "
     "530 "
     "659 539 723 565 767 604 782 650"},
    {69,
     "642 872 637 760 582 735 507 730 441 715 391 692 365 665 365 635 391 608 441 585 "
     "507 570 582 565 657 570 723 585 773 608 799 635 799 665 773 692 723 715 657 730 582 735"},
    {71, "365 845 420 800 475 860 530 800 585 860 640 800 695 860 740 835"},
    {74, "380 1125 380 1440"},                   // straight down to the base plate
    {81, "620 1150 760 1150 760 890"},           // out of the bud and up, as the far arm
    {81, "620 1150 700 1140 750 1080 765 880"},  // curving up under the bird
    {84, "668 1090 700 1180 640 1250 620 1380 540 1300 505 1230"},
    {85, "700 1020 830 1040 910 1120 985 1130"},  // out of the stump with the plaster
    {85, "700 1015 850 1050 980 1130"},
    // a bubble growing from the film on the wand's ring: as drawn, smaller, larger
    {87,
     "379 1113 333 1045 317 964 333 884 379 816 447 770 527 754 608 770 676 816 721 884 737 964 721 1045 "
     "676 1113 608 1158 527 1174 447 1158 379 1113"},
    {87,
     "380 1114 345 1061 332 998 345 935 380 881 434 845 497 833 560 845 614 881 650 935 662 998 650 1061 "
     "614 1114 560 1150 497 1163 434 1150 380 1114"},
    {87,
     "377 1111 322 1028 302 931 322 833 377 750 460 695 557 676 655 695 738 750 793 833 812 931 793 1028 "
     "738 1111 655 1166 557 1186 460 1166 377 1111"},
    {88, "240 1010 840 1010"},  // nick to nick
    {88, "870 1010 210 1010"},  // rolled from the waiting cutter across
    {89, "740 900 740 720"},
    {90,
     "540 1010 440 930 360 900 360 980 460 1010 540 1010 640 930 720 900 720 980 620 1010 540 1010 600 1150 "
     "630 1290"},
    {91, "530 1180 450 1150 370 1210 290 1150 210 1200"},         // a wiggly tail behind, as the brother's
    {91, "530 1180 210 1180"},                                    // a straight one
    {92, "705 845 615 1160"},                                     // paw to the worn spot on the drum head
    {92, "705 845 780 610"},                                      // held aloft, ready to strike
    {96, "830 650 940 850 910 1090 750 1250 540 1300 400 1220"},  // the way back, closing the loop
    {96, "830 650 960 900 870 1150 620 1280 400 1220"},
    {97,
     "180 960 201 929 264 902 360 882 477 871 602 871 719 882 815 902 878 929 900 960 878 990 815 1017 "
     "720 1037 602 1048 477 1048 360 1037 264 1017 201 990 180 960"},
    {98, "450 870 495 830 540 860 585 830 630 870"},
};

TEST_F(StageScenario, TheStrokesANewcomerDrawsFirstSolveEachMendedStage) {
    // A fetched order plays each stroke's stage on a level of its own, from level 2 (level 1
    // plays before the fetched order applies).
    std::string order = "1";
    for (const auto& [stageId, stroke] : kNaturalStrokes) order += "," + std::to_string(stageId);
    std::string script = "wait 2\n" + std::string(kSolveAndNext);
    for (const auto& [stageId, stroke] : kNaturalStrokes) {
        script += "stroke " + stroke + "\nwait 0.1\nstate\n";
        // A refused stroke leaves the level unsolved; the answer then moves the run on.
        script += kSolveAndNext;
    }
    script += "quit\n";
    const StageRun run = Play(script, ServeRemote(R"({"StageIdList": ")" + order + R"("})"));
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
