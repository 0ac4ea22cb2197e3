# Read by CTest after the console tests are discovered. After this test,
# LeakSanitizer's own tracer crashes at exit now and then ("Tracer caught
# signal 11", with only the main thread left), so it runs without the leak
# check; AddressSanitizer and UndefinedBehaviorSanitizer stay on.
set_tests_properties("NodeDialogTest.NodeMenusKeepOneDialogPerNodeAndStopItsTickThread" PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
