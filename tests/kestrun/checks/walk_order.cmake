# Read by CTest after the console tests are listed: every row of the window
# walk records what it reached, and the check over those records runs once
# all of them have (run alone, it brings them along).
foreach(test IN LISTS kestrun_tests_TESTS)
  if(test MATCHES "/WindowWalk\\.")
    set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP kestrun_window_walk)
  elseif(test MATCHES "^WindowWalkReach\\.")
    set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED kestrun_window_walk)
  endif()
endforeach()
