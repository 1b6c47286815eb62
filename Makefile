# The two commands of the README. Both install what is missing first.
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: run test build setup

setup:
	@scripts/setup

build: setup
	@scripts/build default

run: setup
	@scripts/run

test: setup
	@scripts/test
