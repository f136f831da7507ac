# Shared by ./play and ./check, which source it from the project's root.

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
    return
  fi
  local package missing=()
  while read -r package; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done < <(grep -vE '^\s*(#|$)' packages.txt)
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
  [[ -f $2/build.ninja ]] || cmake --preset "$1"
  cmake --build "$2" --target "${3:-all}"
}
