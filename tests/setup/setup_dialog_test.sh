#!/usr/bin/env bash
# Runs the setup program's task dialog under Wine on an X display, clicking it with xdotool:
# language switch, install, success dialog, update with the check box cleared and "Open
# settings", the failure dialog, and Cancel.
#
#   setup_dialog_test.sh PROGRAM PROBE
# PROGRAM is the test program: it is copied under a setup name, and its resident mode records
# every start in the file named by HALVERIN_TEST_STARTS.
set -u
program=$1 PROBE=$2
source "$(dirname "$0")/setup_test_lib.sh"
start_in_new_prefix

installed_unix="$WINEPREFIX/drive_c/Program Files/Halverin"
installed='C:\Program Files\Halverin\Halverin.exe'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
mkdir "$work/Downloads"
setup_file="$work/Downloads/HalverinSetup.exe"
cp "$program" "$setup_file"
export HALVERIN_TEST_STARTS
HALVERIN_TEST_STARTS=$(winepath -w "$work/starts.txt" 2>/dev/null)
tray_start="\"$installed\" --tray|C:\\Program Files\\Halverin"

# start_setup FILE [ENV...]: runs the setup file without arguments in the background.
start_setup() {
    local file=$1
    shift
    env "$@" wine "$file" &
    setup_pid=$!
}

# expect_setup_exit WHAT CODE: waits for the setup program and checks its exit code.
expect_setup_exit() {
    wait "$setup_pid"
    expect_eq "$1" "$?" "$2"
}

# The starts recorded so far, once PART is among them (or after 30 s).
starts_with() {
    for _ in $(seq 60); do
        grep -qF -- "$1" "$work/starts.txt" && break
        sleep 0.5
    done
    cat "$work/starts.txt"
}

settings() {
    probe values 'HKCU\Software\Halverin'
}

echo "== first install on a Chinese Windows, switched to English"
start_setup "$setup_file" LC_ALL=zh_CN.UTF-8
page=$(dialog_showing "安装 Halverin")
expect_contains "Chinese page" "$page" "title"$'\t'"Halverin 0.2.0 安装程序"
expect_contains "Chinese page" "$page" "安装程序会将 Halverin 复制到 C:\\Program Files\\Halverin，"
expect_contains "Chinese page" "$page" "203"$'\t'"中文 [x]"
expect_contains "Chinese page" "$page" "100"$'\t'"安装"$'\n'
expect_contains "Chinese page" "$page" "登录 Windows 时启动 Halverin [x]"
expect_contains "Chinese page" "$page" "作者：Edrinvale · <a href=\"https://halverin.edrinvale.com\">"
click_control 200
page=$(dialog_showing "Install Halverin")
expect_contains "English page" "$page" "Setup copies Halverin to C:\\Program Files\\Halverin,"
expect_contains "English page" "$page" "200"$'\t'"English [x]"
for name in "201"$'\t'"Tiếng Việt" "202"$'\t'"日本語" "203"$'\t'"中文"; do
    expect_contains "English page" "$page" "$name"$'\n'
done
expect_contains "English page" "$page" "100"$'\t'"Install"$'\n'
click_control 100
done_page=$(dialog_showing "Halverin is installed")
expect_contains "success" "$done_page" "Press Ctrl+Shift to switch it on and off;"
expect_contains "success" "$done_page" "100"$'\t'"Open settings"
probe wait-window HalverinApp 30 || fail "the installed program was not started"
expect_contains "starts" "$(starts_with "$tray_start")" "$tray_start"
expect_contains "stored language" "$(settings)" "UiLanguage=REG_SZ 6 en"
expect_contains "Run value" "$(probe values "$run_key")" "Halverin=REG_SZ"
click_control 8
expect_setup_exit "setup exit code" 0
cmp -s "$program" "$installed_unix/Halverin.exe" || fail "the setup file was not installed"
probe close-window HalverinApp
probe wait-no-window HalverinApp 30 || fail "the started program did not end"

echo "== update in Chinese, check box cleared, Alt+Z stored, settings opened"
wine reg add 'HKCU\Software\Halverin' /v SwitchKey /t REG_DWORD /d 1 /f >/dev/null 2>&1
: >"$work/starts.txt"
start_setup "$setup_file"
page=$(dialog_showing "Update Halverin")
expect_contains "update page" "$page" "100"$'\t'"Update"$'\n'
click_control 203
page=$(dialog_showing "更新 Halverin")
click_check_box
page=$(dialog_showing "登录 Windows 时启动 Halverin"$'\n')
expect_contains "cleared check box" "$page" "登录 Windows 时启动 Halverin"$'\n'
click_control 100
done_page=$(dialog_showing "Halverin 已安装")
expect_contains "success" "$done_page" "按 Alt+Z 开启或关闭"
expect_contains "success" "$done_page" "100"$'\t'"打开设置"
probe wait-window HalverinApp 30 || fail "the installed program was not started"
click_control 100
expect_setup_exit "setup exit code" 0
settings_start="\"$installed\" |C:\\Program Files\\Halverin"
starts=$(starts_with "$settings_start")
expect_contains "starts" "$starts" "$tray_start"
expect_contains "starts" "$starts" "$settings_start"
expect_lacks "Run value" "$(probe values "$run_key")" "Halverin="
expect_contains "stored language" "$(settings)" "UiLanguage=REG_SZ 6 en"
for _ in 1 2; do probe close-window HalverinApp; probe wait-no-window HalverinApp 10; done

echo "== cancel"
start_setup "$setup_file"
dialog_showing "Update Halverin" >/dev/null && click_control 2
expect_setup_exit "cancel exit code" 0

echo "== the setup file inside the install folder fails with code 2"
cp "$program" "$installed_unix/HalverinSetup.exe"
start_setup 'C:\Program Files\Halverin\HalverinSetup.exe'
dialog_showing "Update Halverin" >/dev/null && click_control 100
failed=$(dialog_showing "Setup did not finish")
expect_contains "failure" "$failed" \
    "Halverin could not be copied to C:\\Program Files\\Halverin (code 2). If your antivirus"
click_control 8
expect_setup_exit "failure exit code" 1
probe wait-window HalverinApp 1 && fail "a failed setup started the program"

finish
