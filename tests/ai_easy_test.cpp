// The Easy evaluator: the score of each of its rules, in every direction
// and for either colour, with captures on and off, and the way the rules
// of different directions combine.
#include <gtest/gtest.h>

#include "tests/ai_support.h"

namespace {

const LineCase LineCases[] = {
    {"P", 0, 0},
    {"P _ M", 0, 0},
    {"P _ T", 0, 0},
    {"P M", 2, 2},
    {"P M T", 99, 2},
    {"T P M T", 99, 2},  // excluded whatever lies at -1
    {"P M T T", 99, 2},
    {"P M M", 8, 8},
    {"P M _ M", 2, 2},
    {"P M M T", 21, 8},
    {"P M M M", 13, 13},
    {"P M M M T", 13, 13},
    {"P M M M M", 60, 60},
    {"P M M M M M", 60, 60},  // the six is not seen
    {"M P M M M", 13, 13},    // nor the five through P
    {"M P M", 2, 2},
    {"T P M", 2, 2},
    {"P T", 1, 1},
    {"P T M", 1, 1},
    {"P T T", 5, 5},
    {"P T T M", 50, 5},
    {"P T T T", 25, 25},
    {"P T T T M", 25, 25},
    {"P T T T T", 55, 55},
    {"P T T T T T", 55, 55},
    {"T T P M", 5, 5},
    {"M M P T T", 8, 8},
    {"T T T P M M M", 25, 25},
};

TEST(EasyEvaluator, EachRuleInEveryDirection) { ExpectLineScores(EasyLevel, LineCases); }

const GridCase GridCases[] = {
    {"stones only two away", 5, 5, {"M.T.M", ".....", "T.P.M", ".....", "M.M.T"}, 0, 0},
    {"exclusion towards N survives the five towards E", 5, 5, {"T....", "M....", "PMMMM"}, 99, 60},
    {"five towards NW, exclusion towards SE",
     5,
     5,
     {"M......", ".M.....", "..M....", "...M...", "....P..", ".....M.", "......T"},
     99,
     60},
    {"exclusion towards W, three towards S", 5, 5, {"TMP", "..M", "..M", "..M"}, 99, 13},
    {"the best direction counts", 5, 5, {"M", "M", "M", "P", "T", "T", "T"}, 25, 25},
    {"a capture and an own pair", 5, 5, {"PTTM", "M...", "M..."}, 50, 8},
    {"blocking five outranks a capture", 5, 5, {"TTTTPTTM"}, 55, 55},
    {"the edge is no opponent stone", 1, 1, {"MP"}, 2, 2},
    {"the edge is no own stone", 1, 1, {"TTP"}, 5, 5},
    {"corner", 1, 1, {"P..", ".M.", "..T"}, 99, 2},
};

TEST(EasyEvaluator, DirectionsCombine) { ExpectGridScores(EasyLevel, GridCases); }

}  // namespace
