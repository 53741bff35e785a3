# The tests of the hint, idle-sparkle, interactive-item, kudos, bonus-goal panel and board help
# strategies, one line per file.
target_sources(screens_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StrategyTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/HintStrategyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractiveItemStrategyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KudosStrategyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BonusGoalsPanelStrategyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardHelpStrategyTest.cpp
)
# A visit on the running screen stack (needs a display and the sample data folder).
target_sources(screens_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/StrategiesVisitWindowTest.cpp)
target_sources(screens_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SampleCollectablesVisitTest.cpp)
