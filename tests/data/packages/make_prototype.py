#!/usr/bin/env python3
"""Writes prototype.wfp: two screens, the first with three buttons, a button bar and a text input, the second
with one button. The preview journeys start from it. Run it again only to change it."""
import io, pathlib, zipfile

here = pathlib.Path(__file__).resolve().parent


def control(name, cid, x, y, width, height, labels, extra="", advanced='enabled="true"'):
    items = "".join(f"<label>{label}</label>" for label in labels)
    return (f'<control name="{name}"{extra} id="{cid}"><data>{items}</data>'
            f'<transform x="{x}" y="{y}" width="{width}" height="{height}" aspectratio="false" isAutoSize="true"/>'
            '<text fontSize="12" color="0x0" fontWeight="normal" textDecoration="none" fontStyle="normal"/>'
            '<style backgroundColor="16777215" backgroundAlpha="1" borderColor="0" borderAlpha="1"/>'
            f'<advancedproperties {advanced}/><notes name="{name}" tooltip="" desc=""/></control>')


def page(pid, name, controls):
    return (f'<page id="{pid}" name="{name}"><style bgFillStyle="Solid" backgroundColor="0xFFFFFF" '
            f'backgroundAlpha="1"/><controls>{"".join(controls)}</controls>'
            '<pagenotes status="" purpose="" description=""/></page>')


home = page("home", "Home", [
    control("Button", "btnGreet", 148, 106, 54, 26, ["Greet"]),
    control("Button", "btnSite", 148, 186, 54, 26, ["Site"]),
    control("Button", "btnNext", 148, 266, 54, 26, ["Next"]),
    control("Button Bar/Tab Bar", "barTabs", 148, 356, 160, 30, ["Popup", "Back", "Stay"], ' isList="true"',
            'selectedIndex="0" enabled="true"'),
    control("TextInput", "txtName", 148, 456, 120, 27, ["Your name"], "", 'state="up"'),
])
details = page("details", "Details", [control("Button", "btnDetails", 60, 60, 90, 26, ["On details"])])
content = f"<wfcontent><pages>{home}{details}</pages><masterComponents/></wfcontent>"
manifest = ('<manifest><file type="text/xml" path="content.xml"/><file type="text/xml" path="comments.xml"/>'
            '<file type="text/xml" path="meta.xml"/></manifest>')
meta = '<?xml version="1.0" encoding="utf-8"?><metadocument><pathmeta/></metadocument>'

buffer = io.BytesIO()
with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("content.xml", content)
    archive.writestr("comments.xml", "<wfcomments/>")
    archive.writestr("META-INF/manifest.xml", manifest)
    archive.writestr("meta.xml", meta)
(here / "prototype.wfp").write_bytes(buffer.getvalue())
