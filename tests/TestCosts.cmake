# Read by CTest after the test programs' lists: the cases known to run longest, with
# their seconds under the sanitizers on an idle core (docs/tests.md) as COST, so a run
# without earlier timings (a fresh clone, CI) starts them first and none is left to
# run alone at the end. Timings CTest kept from an earlier run take over. A name that
# no longer exists is passed over (parameterised names carry gtest's GetParam note).
set(tripeaks_test_costs
  "EveryLayout/PositionSearchOnLayout.AgreesWithAPlainSearchAlongRandomGames/Layout1  # GetParam() = 1" 15
  "EveryLayout/PositionSearchOnLayout.AgreesWithAPlainSearchAlongRandomGames/Layout3  # GetParam() = 3" 13
  "PositionJudge.ALostPositionComesWithTheLatestWinnablePositionOfItsLine" 11
  "EveryKind/HostileStore.EveryKeyHoldingItStillPlaysToARecordedWin/hugetext  # GetParam() = 5" 9
  "PrefStoreKillTest.EveryCommittedFrameSurvivesAKilledWriter" 8.5
  "LanguageFit.EveryShippedTemplateHoldsItsTextsInEveryLanguage" 5
  "DealSolver.RememberingLostPositionsKeepsTheSameLines" 4.7
  "KillTest.EveryRestartShowsAGameThePlayerSawAndKeepsEveryShownWinCoinAndCrown" 4.7
  "EveryKind/HostileStore.EveryKeyHoldingItStillPlaysToARecordedWin/intmaximum  # GetParam() = 2" 4.6
  "PositionSearch.TheOpeningPositionGetsTheDealsVerdictAndLine" 3.7
  "PositionJudge.DecidingAheadNeverAnswersAPositionNotAsked" 3.7
  "PositionJudge.PositionsDecidedAheadAnswerAsAFreshSearch" 3.5
  "DealSearch.MatchesTheLiteralModelStepForStep" 3.5
  "SettingsFlow.FromAFreshStartTheSettingsLeadToTheStatisticsAndAWinShowsInThem" 3.3
  "FirstMinutes.TheFirstFramesShowNoKeysAndNoBlankPictures" 3.2
  "DailyScreen.TheCalendarIsTidyInFourLanguagesAndBothOrientations" 3.1
  "EveryLayout/UndoPropertyOnLayout.EveryUndoRestoresThePositionBeforeItsMove/Layout0  # GetParam() = 0" 3
  "EveryLayout/UndoPropertyOnLayout.EveryUndoRestoresThePositionBeforeItsMove/Layout1  # GetParam() = 1" 3
  "EveryLayout/UndoPropertyOnLayout.EveryUndoRestoresThePositionBeforeItsMove/Layout2  # GetParam() = 2" 3
  "EveryLayout/UndoPropertyOnLayout.EveryUndoRestoresThePositionBeforeItsMove/Layout3  # GetParam() = 3" 3
  "SettingsFlow.WithTheWinAnimationOffAWinGoesStraightToTheResults" 3
  "ThemeBuy.AKilledPurchaseKeepsEitherTheCoinsOrTheThemeNeverNeither" 3
  "FiveShapes/ScreenShape.TheTableAndTheDialogsAreUncovered/s1536x2048  # GetParam() = \"1536x2048\"" 3
  "FiveShapes/ScreenShape.TheTableAndTheDialogsAreUncovered/s2048x1536  # GetParam() = \"2048x1536\"" 3
  "DailyChallenge.TodaysGameWonFromTheCalendarCrownsTodayGold" 2.8
  "ScreenLayout.InArabicTheSettingsAndStatisticsRowsReadFromTheRight" 2.7
  "FiveShapes/ScreenShape.TheTableAndTheDialogsAreUncovered/s1920x1080  # GetParam() = \"1920x1080\"" 2.5
  "FiveShapes/ScreenShape.TheTableAndTheDialogsAreUncovered/s1080x1920  # GetParam() = \"1080x1920\"" 2.2
  "Install.TheInstalledGameFindsItsAssetsAndPlaysAGame" 2.3
  "BinaryTest.HeadlessScreenshotsAndAFailingScript" 2.2
)
list(LENGTH tripeaks_test_costs count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET tripeaks_test_costs ${i} name)
  list(GET tripeaks_test_costs ${j} cost)
  set_tests_properties("${name}" PROPERTIES COST ${cost})
endforeach()
