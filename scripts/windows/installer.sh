#!/usr/bin/env bash
# Makes the Windows installer of the program's folder that build.sh collects:
# scripts/windows/installer.sh [DIR]
# DIR (default build-windows) holds the folder DIR/Varnaby; the installer is
# DIR/Varnaby-<version>-x64.msi, for 64-bit Windows, made with msitools' wixl. It installs the
# folder as it is into C:\Program Files\Varnaby, with a Start menu shortcut, and replaces any
# other version of Varnaby; it is not signed. The version is the project's unless
# VARNABY_MSI_VERSION gives another (the installer's test makes a newer one so). Run by hand, as
# root if wixl has to be installed, not by CI.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cd "$repo"
dir=$(realpath -m "${1:-build-windows}")
folder=$dir/Varnaby
if [ ! -f "$folder/varnaby.exe" ]; then
    echo "$folder has no varnaby.exe: make the program's folder with scripts/windows/build.sh" >&2
    exit 1
fi

if ! command -v wixl >/dev/null || ! command -v msibuild >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends wixl msitools
fi

version=${VARNABY_MSI_VERSION:-$(sed -n 's/^project(Varnaby VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)}
# Windows Installer compares major.minor.build, at most 255.255.65535.
if ! [[ $version =~ ^([0-9]{1,3})\.([0-9]{1,3})(\.([0-9]{1,5}))?$ ]] ||
    [ "${BASH_REMATCH[1]}" -gt 255 ] || [ "${BASH_REMATCH[2]}" -gt 255 ] ||
    [ "${BASH_REMATCH[4]:-0}" -gt 65535 ]; then
    echo "The version \"$version\" is not one Windows Installer takes (major.minor[.build])" >&2
    exit 1
fi

# Every version shares this code, by which an install finds the Varnaby it replaces. Never change
# it: an installer with another one would install beside the older version.
upgrade_code=32AF023E-4999-4C51-9A3D-DFAAA412E95A

# The settings the program writes beside itself when it can are the user's, not the program's:
# a copy left in the folder (by running it there) must not be installed over theirs, nor be
# removed with the program.
user_files=(varnaby.ini)

guid() { # TEXT -> a GUID made from it, the same every time
    local h
    h=$(printf 'Varnaby component %s' "$1" | sha1sum)
    printf '%s-%s-5%s-%x%s-%s\n' "${h:0:8}" "${h:8:4}" "${h:13:3}" \
        $(((0x${h:16:2} & 0x3f) | 0x80)) "${h:18:2}" "${h:20:12}" | tr a-f A-F
}

id() { # KIND PATH -> an MSI identifier for the file or folder at PATH in the program's folder
    local h
    h=$(printf '%s' "$2" | sha1sum)
    echo "$1_${h:0:32}"
}

xml() { # TEXT -> it as XML attribute text
    local s=${1//&/&amp;}
    s=${s//</&lt;}
    s=${s//>/&gt;}
    printf '%s' "${s//\"/&quot;}"
}

# Writes the folder at the relative path $1 ("" for the program's folder) as Directory and
# Component elements, indented by $2. One file per component, its GUID made from its path, so
# that every version installs a file at the same place by the same component: Windows Installer
# counts on that when a newer version replaces an older.
folder_xml() {
    local rel=$1 pad=$2 name path component
    while IFS= read -r -d '' name; do
        path=${rel:+$rel/}$name
        if [ -z "$rel" ] && [[ " ${user_files[*]} " == *" ${name,,} "* ]]; then
            echo "Leaving out $path: the settings are the user's" >&2
            continue
        fi
        component=$(id c "$path")
        echo "$pad<Component Id=\"$component\" Guid=\"$(guid "$path")\" Win64=\"yes\">"
        echo "$pad  <File Id=\"$(id f "$path")\" Name=\"$(xml "$name")\" KeyPath=\"yes\"" \
            "Source=\"$(xml "Varnaby/$path")\"/>"
        if [ "$path" = varnaby.exe ]; then
            # In the program's own component, so that it goes with the program. It starts in the
            # program's folder: Windows Installer would fix a Documents folder to the installing
            # user's, for every user.
            echo "$pad  <Shortcut Id=\"StartMenuShortcut\" Directory=\"ProgramMenuFolder\"" \
                "Name=\"Varnaby\" Description=\"Fee calculator for entertainment agents\"" \
                "Target=\"[#$(id f "$path")]\" WorkingDirectory=\"INSTALLDIR\"" \
                "Icon=\"varnaby.ico\"/>"
        fi
        echo "$pad</Component>"
    done < <(find "$folder/$rel" -mindepth 1 -maxdepth 1 -type f -printf '%f\0' | sort -z)
    while IFS= read -r -d '' name; do
        path=${rel:+$rel/}$name
        echo "$pad<Directory Id=\"$(id d "$path")\" Name=\"$(xml "$name")\">"
        folder_xml "$path" "$pad  "
        echo "$pad</Directory>"
    done < <(find "$folder/$rel" -mindepth 1 -maxdepth 1 -type d -printf '%f\0' | sort -z)
}

others=$(find "$folder" ! -type f ! -type d)
if [ -n "$others" ]; then
    echo "The program's folder may hold only files and folders, not: $others" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# wixl takes the files by paths relative to the .wxs file's folder.
ln -s "$folder" "$work/Varnaby"
ln -s "$repo/resources/images/varnaby.ico" "$work/varnaby.ico"
files_xml=$(folder_xml "" "          ")
# Each component is named in the feature.
mapfile -t components < <(sed -n 's/.*<Component Id="\([^"]*\)".*/\1/p' <<<"$files_xml")

cat >"$work/varnaby.wxs" <<EOF
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <!-- A new product code for every build: each is a major upgrade of the one before. -->
  <Product Id="*" Name="Varnaby" Version="$version" Manufacturer="Corvantis"
           UpgradeCode="$upgrade_code" Language="1033" Codepage="1252">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Manufacturer="Corvantis" Description="Varnaby $version"
             Comments="Fee calculator for entertainment agents"/>
    <Media Id="1" Cabinet="varnaby.cab" EmbedCab="yes"/>
    <!-- A major upgrade: the Varnaby installed, of this version or older, is removed whole
         before this one is installed (so files it had that this one hasn't go too), and a newer
         one is never replaced. wixl's MajorUpgrade would leave another build of the same version
         installed beside this one; wixl ignores IncludeMaximum, which is set below. -->
    <Upgrade Id="$upgrade_code">
      <UpgradeVersion Minimum="0.0.0" IncludeMinimum="yes" Maximum="$version" IncludeMaximum="yes"
                      Property="OLDERVARNABY"/>
      <UpgradeVersion Minimum="$version" IncludeMinimum="no" OnlyDetect="yes"
                      Property="NEWERVARNABY"/>
    </Upgrade>
    <Condition Message="A newer version of Varnaby is already installed.">NOT NEWERVARNABY</Condition>
    <InstallExecuteSequence>
      <RemoveExistingProducts After="InstallValidate"/>
    </InstallExecuteSequence>

    <Icon Id="varnaby.ico" SourceFile="varnaby.ico"/>
    <Property Id="ARPPRODUCTICON" Value="varnaby.ico"/>
    <!-- One feature, nothing to choose: installed programs offers no "Change". -->
    <Property Id="ARPNOMODIFY" Value="1"/>

    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Varnaby">
$files_xml
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder"/>
    </Directory>

    <Feature Id="Varnaby" Level="1">
$(printf '      <ComponentRef Id="%s"/>\n' "${components[@]}")
    </Feature>
  </Product>
</Wix>
EOF

msi=$dir/Varnaby-$version-x64.msi
wixl -a x64 -o "$msi" "$work/varnaby.wxs"
# The maximum of the versions replaced is this one, included (msidbUpgradeAttributesVersionMax-
# Inclusive, 512), which wixl leaves out; the table is written back whole, as Attributes is part
# of its key.
msiinfo export "$msi" Upgrade |
    awk -F'\t' 'BEGIN { OFS = "\t"; RS = ORS = "\r\n" }
                NR > 3 && $7 == "OLDERVARNABY" && $5 % 1024 < 512 { $5 += 512 } { print }' \
        >"$work/Upgrade.idt"
msibuild "$msi" -i "$work/Upgrade.idt"
inclusive=$(msiinfo export "$msi" Upgrade |
    awk -F'\t' '{ sub(/\r$/, "") } $7 == "OLDERVARNABY" { print int($5 / 512) % 2 }')
if [ "$inclusive" != 1 ]; then
    rm -f "$msi"
    echo "The installer would not replace another build of Varnaby $version" >&2
    exit 1
fi
echo "The installer: $msi ($(du -h "$msi" | cut -f1))"
