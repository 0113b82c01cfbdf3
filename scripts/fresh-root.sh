# Brand-new minimal Debian roots, Debian 12 (bookworm) or 13 (trixie), for
# trying the project's scripts the way a fresh machine meets them. Sourced by
# scripts/fresh-machine.sh and scripts/deb-check.sh; needs root.
#
# The base system of a release (debootstrap's minbase, upgraded from the
# archives this machine's apt names, with its release's suites in place of
# this machine's) is made once and kept in a cache folder of its own outside
# the work tree; every root a run uses is a fresh copy of it. A base counts
# as finished only when its stamp file is there, written last.
#
# The commands in a root run in a mount and process namespace of their own
# (unshare): its proc, sys and dev mounts, the tmpfs on its /tmp and every
# process started in it, a Wine server left behind included, end with the
# command, however it ends.

source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
source "$(dirname "${BASH_SOURCE[0]}")/apt-sources.sh"

# The release of the roots: bookworm (the default) or trixie.
FRESH_SUITE="${FRESH_SUITE:-bookworm}"
FRESH_RELEASES=(bookworm trixie)
FRESH_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/quiltmere"

# The release's name for the result lines: "Debian 12 (bookworm)".
fresh_release_text() {
    case "$FRESH_SUITE" in
        bookworm) echo "Debian 12 (bookworm)" ;;
        trixie) echo "Debian 13 (trixie)" ;;
        *) echo "Debian $FRESH_SUITE" ;;
    esac
}

# The Debian release this machine runs, by its code name.
fresh_host_suite() {
    local VERSION_CODENAME=""
    # shellcheck disable=SC1091
    . /etc/os-release
    echo "$VERSION_CODENAME"
}

# This machine's Debian archive entries (as debian_apt_entries prints them)
# for the roots' release: each suite of this machine's release (bookworm,
# bookworm-updates, bookworm-security) becomes the same suite of
# FRESH_SUITE; entries of other suites are left out.
fresh_apt_entries() {
    local host
    host="$(fresh_host_suite)"
    [ -n "$host" ] || { echo "/etc/os-release names no release code name." >&2; return 1; }
    debian_apt_entries | awk -F'|' -v OFS='|' -v h="$host" -v s="$FRESH_SUITE" '
        $2 == h || index($2, h "-") == 1 { $2 = s substr($2, length(h) + 1); print }'
}

# The root's apt sources, keyrings, proxy and mirror settings and name
# resolution: the host's, so that apt there reaches the same archives.
fresh_apt_setup() {
    local root="$1" uri suite comps key trusted f
    rm -f "$root/etc/apt/sources.list"
    while IFS='|' read -r uri suite comps key trusted; do
        printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$comps"
        [ -z "$key" ] || printf 'Signed-By: %s\n' "$key"
        [ -z "$trusted" ] || printf 'Trusted: yes\n'
        echo
        if [ -n "$key" ] && [ -f "$key" ]; then
            mkdir -p "$root$(dirname "$key")"
            cp -p "$key" "$root$key"
        fi
    done < <(fresh_apt_entries) >"$root/etc/apt/sources.list.d/debian.sources"
    # Settings that decide how apt reaches the archive (a proxy, a mirror's
    # date checks); the rest of the host's apt configuration stays out, and
    # so do the files a package brings (appstream's 50appstream): the root's
    # own package brings its release's, and a copy of the host's would stop
    # its installation at a question about the changed file.
    for f in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
        [ -f "$f" ] || continue
        dpkg-query -S "$f" >/dev/null 2>&1 && continue
        grep -qiE '^[[:space:]]*Acquire' "$f" && cp -p "$f" "$root$f"
    done
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

# The environment a command in a root gets: nothing of the caller's but a
# proxy, when the host's apt reaches the archive through one.
fresh_env() {
    local v
    printf '%s\n' PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root CI=true LANG=C.UTF-8
    for v in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
        [ -z "${!v:-}" ] || printf '%s=%s\n' "$v" "${!v}"
    done
}

# The cores a run is kept to, as taskset's list: FRESH_CPUS when set (e.g.
# 2-3 or 0,4), else the first FRESH_CORES=N cores; empty for all of them.
fresh_cpu_list() {
    if [ -n "${FRESH_CPUS:-}" ]; then
        echo "$FRESH_CPUS"
    elif [ -n "${FRESH_CORES:-}" ]; then
        echo "0-$((FRESH_CORES - 1))"
    fi
}

# Runs COMMAND (a bash command line) in ROOT as root, with no display, no
# standard input and a tmpfs on /tmp (as Debian 13 has by default), on the
# cores fresh_cpu_list names.
# Usage: fresh_run ROOT COMMAND
fresh_run() {
    local root="$1" command="$2" cores=() env=() cpus
    cpus="$(fresh_cpu_list)"
    [ -z "$cpus" ] || cores=(taskset -c "$cpus")
    mapfile -t env < <(fresh_env)
    # The mounts live in the namespace only: they go when it ends.
    "${cores[@]}" env --default-signal=INT,QUIT unshare --mount --pid --fork --kill-child --propagation private -- /bin/bash -c '
        set -e
        root="$1"; shift
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        # What systemd mounts on a Debian 13 machine: half the memory, a
        # million inodes.
        mount -t tmpfs -o mode=1777,nosuid,nodev,size=50%,nr_inodes=1m tmpfs "$root/tmp"
        exec chroot "$root" env -i "$@"
    ' fresh-root "$root" "${env[@]}" /bin/bash -c "$command" </dev/null &
    # unshare ignores Ctrl+C while it waits, and so does the first process
    # of the namespace; killing unshare takes the whole namespace with it.
    local pid=$! status=0
    trap "kill -KILL $pid 2>/dev/null; exit 130" INT
    trap "kill -KILL $pid 2>/dev/null; exit 143" TERM
    wait "$pid" || status=$?
    fresh_traps
    return "$status"
}

# What a script using the roots does on Ctrl+C or a TERM signal: it exits,
# so that its EXIT trap removes its roots.
fresh_traps() {
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# Makes the base system when the cache has none, and prints its folder.
fresh_base() {
    install_missing debootstrap debian-archive-keyring >&2
    local mirror keyring key base
    [[ " ${FRESH_RELEASES[*]} " == *" $FRESH_SUITE "* ]] || { echo "No such release here: $FRESH_SUITE (one of ${FRESH_RELEASES[*]})." >&2; return 1; }
    mirror="$(fresh_apt_entries | awk -F'|' -v s="$FRESH_SUITE" '$2 == s { print $1; exit }')"
    keyring="$(fresh_apt_entries | awk -F'|' -v s="$FRESH_SUITE" '$2 == s { print $4; exit }')"
    [ -n "$mirror" ] || { echo "This machine's apt sources name no Debian archive for $FRESH_SUITE." >&2; return 1; }
    keyring="${keyring:-/usr/share/keyrings/debian-archive-keyring.gpg}"
    key="$(printf '%s\n' "$FRESH_SUITE" "$mirror" minbase "$(dpkg-query -W -f='${Version}' debootstrap)" | sha256sum | cut -c1-12)"
    base="$FRESH_CACHE/fresh-root-$FRESH_SUITE-$key"
    mkdir -p "$FRESH_CACHE"
    exec 8>"$FRESH_CACHE/.lock-fresh-root-$key"
    flock 8
    if [ ! -f "$base/.quiltmere-complete" ]; then
        echo "Making a minimal Debian $FRESH_SUITE base system from $mirror into $base (once; later runs copy it)." >&2
        fresh_remove "$base"
        unshare --mount --propagation private debootstrap --variant=minbase --keyring="$keyring" "$FRESH_SUITE" "$base" "$mirror" >&2
        fresh_apt_setup "$base"
        # What an installed machine has: the updates its sources offer.
        fresh_run "$base" 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -q && apt-get clean && rm -rf /var/lib/apt/lists/*' >&2
        touch "$base/.quiltmere-complete"
    fi
    exec 8>&-
    echo "$base"
}

# Makes DIR a fresh copy of the base system, set up to reach the archives.
# Usage: fresh_root BASE DIR
fresh_root() {
    cp -a "$1" "$2"
    rm -f "$2/.quiltmere-complete"
    fresh_apt_setup "$2"
}

# Removes a root. Its mounts lived in fresh_run's namespace, so none is left;
# all the same, never remove one that still has something mounted in it.
fresh_remove() {
    local dir="$1"
    [ -e "$dir" ] || return 0
    dir="$(realpath "$dir")"
    if awk -v d="$dir/" 'index($2 "/", d) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
        echo "Not removing $dir: something is still mounted in it." >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}
