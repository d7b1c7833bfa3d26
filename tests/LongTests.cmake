# Tests that take more than the usual five minutes on a loaded machine, read by ctest after the
# discovered tests. The autoplay paced to 60 frames a second in a window plays the last
# chapter, the gallery, whose colour steps alone take 35 s of game time.
cmake_minimum_required(VERSION 3.16)
set_tests_properties("RenderApp.TheAutoplayPlaysInAWindowToTheWinScreen" PROPERTIES TIMEOUT 900)
