# The tests that play longest, with their cost in seconds of one core. A parallel run starts the costliest first, so
# that the short ones fill the gaps around them instead of leaving one long test to finish alone at the end. A test
# that is not named here costs nothing, and a name that no longer exists is passed over.
set_tests_properties(ContentTest.SuperAutoPlaysTheWholeStory PROPERTIES COST 25)
set_tests_properties(MasterManagerTest.TheTitleCanBeForcedInAnyFrameOfAStart PROPERTIES COST 7)
set_tests_properties(PlayerAndPropCommandsTest.ARowThatCannotRunStopsTheScenario PROPERTIES COST 4)
set_tests_properties(GalleryTest.NothingIsLeftOverHoweverTheGalleryIsLeft PROPERTIES COST 4)
set_tests_properties(DamagedConfigTest.SpeedStepsBeyondTheOfferedOnesCountAsTheNearestOne PROPERTIES COST 3)
set_tests_properties(DamagedConfigTest.HeightStepsBeyondTheOfferedOnesCountAsTheNearestOne PROPERTIES COST 3)
set_tests_properties(GalleryTest.AStoryStartsCleanFromTheGalleryWhoseMusicPlaysAgainAfterwards PROPERTIES COST 3)
set_tests_properties(ChaptersTest.EveryOpeningAndEndingEndsByItselfAndGivesTheCameraBack PROPERTIES COST 3)
set_tests_properties(LabelTest.TagsTintsAndEffectsReachThePixels PROPERTIES COST 2)
