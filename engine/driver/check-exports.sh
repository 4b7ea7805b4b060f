#!/bin/sh
# Fails when libQuillon.so exports any symbol but RunRepair, or needs Qt.
lib=$1
exports=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[A-Z]$/ {print $3}' | sort -u)
if [ "$exports" != "RunRepair" ]; then
  echo "unexpected exports of $lib:"; echo "$exports"; exit 1
fi
if readelf -d "$lib" | grep -q 'NEEDED.*Qt'; then
  echo "$lib needs a Qt library"; exit 1
fi
echo "$lib exports only RunRepair"
