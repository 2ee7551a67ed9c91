status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
#status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
!status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
#status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
:status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
,status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
#status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ystatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
qstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
,status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
,status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
xstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
wstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
,status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
,status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
,status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
'status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
#status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ystatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
.status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
`status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
`status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
.status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
#status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
:status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
.status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
[status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
]status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
[status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
]status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
:status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
,status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
.status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
.status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
{status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
:status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
}status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
{status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
2status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
:status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
}status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
[status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
xstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
]status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
{status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
:status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
>status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
&status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
2status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
;status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
xstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
2status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
;status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
}status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
+status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
%status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
%status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
'status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
.status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
*status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
'status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
_status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
bstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
2status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
>status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
&status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
gstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
'status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
^status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Wstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
[status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
9status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
]status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
+status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Fstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Lstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
'status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
rstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
[status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
{status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Pstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
[status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
]status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
}status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
qstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
]status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
|status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
=status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
cstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
hstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ostatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
kstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
:status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
6status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
*status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
vstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
(status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
dstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
+status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
%status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
%status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
Nstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
-status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
/status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
1status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
0status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
)status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
mstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
"status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
estatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
xstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
istatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
 status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
$status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
astatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
tstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
ustatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
sstatus=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true

status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
