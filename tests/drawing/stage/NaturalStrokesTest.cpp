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

// Stage id and the stroke's points (canvas units, as the `stroke` command takes them), where
// the stage draws its subject: a subject moved clear of the caption card took its strokes along.
const std::vector<std::pair<int, std::string>> kNaturalStrokes = {
    {2, "340 965 340 1410"},   // the stick straight down from the candy to its shadow
    {15, "460 1120 460 640"},  // the handle straight up out of the broom's socket
    {16, "638 587 638 1145"},  // ring to ring
    {20, "640 640 640 400"},   // the handle straight up out of the parfait
    {22, "500 920 420 850 360 830 370 900 430 970 510 990"},  // a wing like the far one
    {25, "778 1112 840 1082 865 1042 840 1012 812 1037 830 1072 880 1072 920 1042"},
    {27, "722 968 540 968"},                  // from the pivot along the lever's outline
    {28, "435 913 645 913"},                  // straight across, knob to knob
    {30, "340 850 240 720 240 980 340 850"},  // a closed triangle of a fin
    {32, "401 1119 690 1119"},                // between the broken rung's stubs
    {34, "340 1190 100 1190"},                // straight out of the socket
    {35, "505 1280 170 1280"},                // straight along the floor to the hole
    {42, "365 1018 365 708"},                 // straight up out of the blowhole
    {43, "280 744 420 744 540 724 610 644 590 544 510 514 450 574 480 674 580 744 700 824 800 1004"},
    {44, "660 1107 660 1342"},  // down from the eyelet
    // up the wave's bare face from the foam and over into the curl, traced closely, and to the crest only
    {47, "520 1300 650 1180 730 1000 740 860 680 770 590 760 540 820 560 890"},
    {47, "525 1295 620 1220 690 1120 730 1010 745 900 720 800 650 750 580 760 530 810 540 870 580 900"},
    {47, "520 1300 640 1200 720 1050 745 900 705 790 620 745"},
    {48, "560 850 480 980 560 1010 470 1190"},          // cloud to treetop
    {51, "186 712 540 975 894 712"},                    // the flap folded down
    {56, "329 932 743 923"},                            // a level branch to under the bird
    {57, "636 618 175 1175"},                           // nozzle to launch pad
    {57, "160 1170 200 1000 300 850 450 720 630 610"},  // up off the pad, leaning into the rocket's line
    {59, "540 918 540 830 560 790 600 775 635 800 640 850"},
    {60, "420 1004 370 984 355 1024 400 1044 510 1022 620 1044 665 1024 650 984 600 1004"},
    // down the worn channel from the drip, and smoothing its bends
    {62, "590 758 640 860 630 970 715 1080 715 1200 820 1358"},
    {62, "590 758 660 960 720 1150 820 1358"},
    {63, "300 1404 760 799"},  // straight from the car to the door
    {66, "640 844 630 744 560 714 480 734 450 804 450 874"},
    // a loop above the hat from the raised hand, and a rounder one
    {69,
     "782 650 767 696 723 735 659 761 582 770 505 761 441 735 397 696 382 650 397 604 441 565 505 539 582 "
     "530 "
     "659 539 723 565 767 604 782 650"},
    {69,
     "642 872 637 760 582 735 507 730 441 715 391 692 365 665 365 635 391 608 441 585 "
     "507 570 582 565 657 570 723 585 773 608 799 635 799 665 773 692 723 715 657 730 582 735"},
    // up from the hand into a round loop over it
    {69,
     "640 870 650 790 660 790 603 779 554 746 521 697 510 640 521 583 554 534 603 501 660 490 717 501 766 "
     "534 799 583 810 640 799 697 766 746 717 779 660 790"},
    // a closed eye smaller than the open one, as wide as it, and a flat one
    {70, "640 950 670 925 700 918 730 925 760 950"},
    {70, "594 945 637 885 680 865 723 885 766 945"},
    {70, "600 940 680 900 760 940"},
    {71, "365 845 420 800 475 860 530 800 585 860 640 800 695 860 740 835"},
    {74, "380 1101 380 1416"},                   // straight down to the base plate
    {81, "620 1116 760 1116 760 856"},           // out of the bud and up, as the far arm
    {81, "620 1116 700 1106 750 1046 765 846"},  // curving up under the bird
    // the cord hanging between its two ends: curled, from the handset itself, wavy, and plain
    {84,
     "656 1174 658 1215 683 1240 676 1214 648 1243 634 1281 634 1322 660 1331 628 1331 590 1345 551 1359 514 "
     "1376 "
     "520 1350 517 1302"},
    {84, "668 1090 700 1180 640 1250 620 1380 540 1300 505 1230"},
    {84, "656 1174 630 1220 670 1260 620 1300 610 1350 570 1330 550 1370 520 1340 517 1302"},
    {84, "656 1174 645 1260 615 1330 565 1355 530 1335 517 1302"},
    {85, "700 902 830 922 910 1002 985 1012"},  // out of the stump with the plaster
    {85, "700 897 850 932 980 1012"},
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
    {89, "740 862 740 682"},
    {90,
     "540 992 440 912 360 882 360 962 460 992 540 992 640 912 720 882 720 962 620 992 540 992 600 1132 "
     "630 1272"},
    {91, "530 1180 450 1150 370 1210 290 1150 210 1200"},         // a wiggly tail behind, as the brother's
    {91, "530 1180 210 1180"},                                    // a straight one
    {92, "705 845 615 1160"},                                     // paw to the worn spot on the drum head
    {92, "705 845 780 610"},                                      // held aloft, ready to strike
    {92, "700 850 750 790 800 730"},                              // a short stick raised to the side
    {96, "830 644 940 844 910 1084 750 1244 540 1294 400 1214"},  // the way back, closing the loop
    {96, "830 644 960 894 870 1144 620 1274 400 1214"},
    {96, "730 594 800 714 800 854 740 984 640 1094 520 1164 400 1194"},          // a tighter way back
    {96, "740 600 620 640 520 710 450 800 400 900 380 1000 375 1100 385 1185"},  // back along the flight out
    {97,
     "180 960 201 929 264 902 360 882 477 871 602 871 719 882 815 902 878 929 900 960 878 990 815 1017 "
     "720 1037 602 1048 477 1048 360 1037 264 1017 201 990 180 960"},
    {98, "450 870 495 830 540 860 585 830 630 870"},
    // water falling from the rose onto the sprout, and a wider arc
    {103, "530 780 620 795 700 850 760 950 790 1080 795 1200"},
    {103, "540 775 680 800 760 900 790 1050 795 1180"},
    // a row of spikes along the back, rising to the head, and a spiky coat from the ear to the rump
    {123,
     "280 1225 320 1131 360 1217 400 1123 440 1209 480 1115 520 1201 560 1107 600 1193 640 1099 680 1185 720 "
     "1091"},
    {123,
     "720 1150 690 1070 640 1090 600 1030 550 1070 500 1030 450 1070 400 1050 360 1110 320 1110 300 1170 270 "
     "1200 262 1280"},
    // a small fin over the near ripple, one from ripple to ripple, and a tall swept one
    {124, "560 1110 570 1050 585 975 625 1015 665 1060 700 1110"},
    {124, "575 1100 640 1000 720 900 740 1000 830 1100"},
    {124, "575 1100 620 990 700 870 780 790 770 900 790 1000 830 1100"},
    // from the tail down the left of the top rock, across, and back to the neck under the bottom one
    {130, "400 522 375 680 460 840 690 990 600 1100 400 1180 400 1300 455 1347"},
    {130, "402 522 380 640 420 800 560 880 680 960 660 1080 520 1120 400 1200 390 1290 455 1347"},
    // up the arm from its elbow to the leaves, from the foot of the stalk, and leaning a little
    {131, "650 1176 640 1106 625 1026 610 956 600 916"},
    {131, "590 1306 596 1156 602 1036 608 936"},
    {131, "575 1300 615 940"},
    // a trunk leaning in one curve to the crown, rising straighter and arching over, and smoother
    {132, "400 1200 410 1100 450 1000 520 910 610 840 720 780 850 730"},
    {132, "402 1215 398 960 430 830 540 750 700 720 820 740"},
    {132, "400 1215 500 950 650 800 820 740"},
    // a jet from the hose's end onto the flame, from the nozzle's tip, and near straight
    {164, "535 1010 590 920 650 860 720 825 790 820 840 840"},
    {164, "573 1015 615 930 670 865 735 825 795 815 845 832"},
    {164, "575 1010 700 850 845 830"},
    // on from the stubs round the right of the globe, pin to pin, and a little tighter
    {172, "590 592 700 640 790 740 820 868 795 990 700 1095 590 1144"},
    {172, "600 600 740 680 800 868 740 1060 600 1136"},
    // along the dashed hop, and a flatter hop over the same steps
    // from the top of the gathered slinky over onto the next step, high and low
    {176, "600 1070 615 960 665 870 740 820 810 840 860 910 888 1010 900 1130 905 1255"},
    {176, "600 1060 640 930 710 840 770 880 800 1000 810 1320"},
    // a round ring under the gem, a tall one from the gem round to the slot, and one from the slot up
    {183,
     "540 591 576 597 608 613 633 638 649 670 655 706 649 742 633 774 608 799 576 815 540 821 504 815 472 "
     "799 447 774 431 742 425 706 431 670 447 638 472 613 504 597 540 591"},
    {183, "540 566 620 606 655 701 620 796 540 836 460 796 425 701 460 606 540 566"},
    {183, "540 836 610 800 650 700 610 600 540 570 470 600 430 700 470 800 540 836"},
    // a low gooseneck into the nozzle, a higher one, and one arched well over it
    {192, "380 1180 380 1060 390 960 440 890 540 860 650 870 720 890"},
    {192, "380 1180 390 950 450 820 560 770 680 790 720 870"},
    {192, "380 1180 380 900 430 720 550 650 670 700 720 870"},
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
