<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ruv4000WatchAllSpanStatusDialog</name>
    <message>
        <source>Show All Span</source>
        <translation>显示所有中继</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Watch All Span Status</source>
        <translation>监视所有中继状态</translation>
    </message>
</context>
<context>
    <name>Ruv4000WatchAllSpanStatusTableWidget</name>
    <message>
        <source>T/S</source>
        <translation>板/中继</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>RuvAllTrunkBrdSpanStatusWidget</name>
    <message>
        <source>LOLITC(Loss Of Line Interface Trasmit Clock)</source>
        <translation>LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>TOCD(Transmit Open-Circuit Detector)</source>
        <translation>TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>TCLE(Transmit Current Limit Exceeded )</source>
        <translation>TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>LRCL(Line Interface Recieve Carrier Loss)</source>
        <translation>LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>RLOS(Rx Loss Of Sync)</source>
        <translation>RLOS(接收失步)</translation>
    </message>
    <message>
        <source>FRCL(Framer Recieve Carrier Loss)</source>
        <translation>FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>RUA1(Recieve Unframed All Ones)</source>
        <translation>RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>RYEL(Receive Yellow Alarm)</source>
        <translation>RYEL(接收黄色告警)</translation>
    </message>
    <message>
        <source>Slip Counter(TX)</source>
        <translation>滑码计数(发送)</translation>
    </message>
    <message>
        <source>Slip Counter(RX)</source>
        <translation>滑码计数(接收)</translation>
    </message>
</context>
<context>
    <name>RuvAllVirtualTrunkBrdSpanStatusWidget</name>
    <message>
        <source>VC-12 REI</source>
        <translation>VC-12 远端误码指示(REI)</translation>
    </message>
    <message>
        <source>VC-12 RDI</source>
        <translation>VC-12 远端缺陷指示(RDI)</translation>
    </message>
    <message>
        <source>VC-12 TU LOP</source>
        <translation>VC-12 支路单元指针丢失(TU LOP)</translation>
    </message>
    <message>
        <source>VC-12 TIM</source>
        <translation>VC-12 踪迹识别符失配(TIM)</translation>
    </message>
    <message>
        <source>VC-12 PSLM</source>
        <translation>VC-12 信号标记失配(PSLM)</translation>
    </message>
</context>
<context>
    <name>RuvSpanAlarmLampPanel</name>
    <message>
        <source>Bit</source>
        <translation>位</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Alarm Information</source>
        <translation>告警信息</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdChannelSelfLinkRingTabPage</name>
    <message>
        <source>Error: failed to set</source>
        <translation>错误：设置失败</translation>
    </message>
    <message>
        <source>Info: successful setting</source>
        <translation>信息：设置成功</translation>
    </message>
    <message>
        <source>span channel loopback !</source>
        <translation>中继时隙环回 !</translation>
    </message>
    <message>
        <source>Warning: not all span board channel loopback setting successful !</source>
        <translation>警告：中继板时隙环回未全部设置成功 !</translation>
    </message>
    <message>
        <source>Info: successful setting span board channel loopback !</source>
        <translation>信息：中继板时隙环回设置成功 !</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Save setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdConfigureTabPage</name>
    <message>
        <source>==Select==</source>
        <translation>==请选择==</translation>
    </message>
    <message>
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>J1</source>
        <translation>J1</translation>
    </message>
    <message>
        <source>AMI</source>
        <translation>AMI</translation>
    </message>
    <message>
        <source>B8ZS</source>
        <translation>B8ZS</translation>
    </message>
    <message>
        <source>HDB3</source>
        <translation>HDB3</translation>
    </message>
    <message>
        <source>Clear Channel</source>
        <translation>透明通道</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Monitor Mode</source>
        <translation>监听模式</translation>
    </message>
    <message>
        <source>D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ESF</source>
        <translation>ESF</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>无</translation>
    </message>
    <message>
        <source>CRC4</source>
        <translation>CRC4</translation>
    </message>
    <message>
        <source>FEBE</source>
        <translation>FEBE</translation>
    </message>
    <message>
        <source>BOTH</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>DSX-1 CSU(000～C133 ft)</source>
        <translation>DSX-1 CSU(000～C133 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(134～C266 ft)</source>
        <translation>DSX-1 CSU(134～C266 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(267～C399 ft)</source>
        <translation>DSX-1 CSU(267～C399 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(400～C533 ft)</source>
        <translation>DSX-1 CSU(400～C533 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(534~C655 ft)</source>
        <translation>DSX-1 CSU(534~C655 ft)</translation>
    </message>
    <message>
        <source>0 db CSU short haul</source>
        <translation>0 db CSU 短距</translation>
    </message>
    <message>
        <source>-7.5 db CSU long haul</source>
        <translation>-7.5 db CSU 长距</translation>
    </message>
    <message>
        <source>-15 db CSU long haul</source>
        <translation>-15 db CSU 长距</translation>
    </message>
    <message>
        <source>-22.5 db CSU long haul</source>
        <translation>-22.5 db CSU 长距</translation>
    </message>
    <message>
        <source>75 Ohm</source>
        <translation>75 欧姆</translation>
    </message>
    <message>
        <source>120 Ohm</source>
        <translation>120 欧姆</translation>
    </message>
    <message>
        <source>u_law --&gt; a_law</source>
        <translation>u律 --&gt; A律</translation>
    </message>
    <message>
        <source>transparence</source>
        <translation>透传</translation>
    </message>
    <message>
        <source>NON</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error: setting span configure failure because of bad input parameters !</source>
        <translation>错误：输入参数有误，中继配置设置失败 !</translation>
    </message>
    <message>
        <source>Error: setting span configure failure because of device is busy now !</source>
        <translation>错误：设备正忙，中继配置设置失败 !</translation>
    </message>
    <message>
        <source>Info: setting span configure successful !</source>
        <translation>信息：中继配置设置成功 !</translation>
    </message>
    <message>
        <source>Span type</source>
        <translation>中继类型</translation>
    </message>
    <message>
        <source>Coding method</source>
        <translation>线路编码</translation>
    </message>
    <message>
        <source>Singaling mode</source>
        <translation>信令方式</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Error checking</source>
        <translation>误码校验</translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>线路长度</translation>
    </message>
    <message>
        <source>Line type</source>
        <translation>线路阻抗</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>律转换</translation>
    </message>
    <message>
        <source>Through channel</source>
        <translation>直通时隙</translation>
    </message>
    <message>
        <source>Cas value</source>
        <translation>CAS值</translation>
    </message>
    <message>
        <source>DefaultE1</source>
        <translation>默认E1</translation>
    </message>
    <message>
        <source>DefaultT1</source>
        <translation>默认T1</translation>
    </message>
    <message>
        <source>DefaultJ1</source>
        <translation>默认J1</translation>
    </message>
    <message>
        <source>Save setting</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Error: setting span configure failure !</source>
        <translation>错误：中继配置设置失败 !</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdMixtureVoiceCfgTabPage</name>
    <message>
        <source>No mix</source>
        <translation>不混音</translation>
    </message>
    <message>
        <source>Mix for record</source>
        <translation>录音混音</translation>
    </message>
    <message>
        <source>Mix for play</source>
        <translation>放音混音</translation>
    </message>
    <message>
        <source>Mix for record/play</source>
        <translation>录放音混音</translation>
    </message>
    <message>
        <source>Mix for HilmpRec</source>
        <translation>高阻录音混音</translation>
    </message>
    <message>
        <source>Error: failed seeting span borad mixture voice function [%1]!</source>
        <translation>错误：中继板混音功能设置失败 [%1]!</translation>
    </message>
    <message>
        <source>Info: successful seeting span borad mixture voice function !</source>
        <translation>信息：中继板混音功能设置成功 !</translation>
    </message>
    <message>
        <source>Mix type</source>
        <translation>混音类型</translation>
    </message>
    <message>
        <source>Not Mix Span Slottime:</source>
        <translation>不混音的中继时隙：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdRelaySelfLinkRingTabPage</name>
    <message>
        <source>Error: failed to setting span loopback</source>
        <translation>错误：中继环回设置失败</translation>
    </message>
    <message>
        <source>Info: successful setting span loop back </source>
        <translation>信息：中继环回设置成功 </translation>
    </message>
    <message>
        <source>Warning: span board not all span loopback setting successful!</source>
        <translation>警告：中继板环回未全部设置成功!</translation>
    </message>
    <message>
        <source>Info: Set span board loop back successful !</source>
        <translation>信息：中继板环回设置成功 !</translation>
    </message>
    <message>
        <source>FLB</source>
        <translation>FLB</translation>
    </message>
    <message>
        <source>PLB</source>
        <translation>PLB</translation>
    </message>
    <message>
        <source>RLB</source>
        <translation>RLB</translation>
    </message>
    <message>
        <source>LLB</source>
        <translation>LLB</translation>
    </message>
    <message>
        <source>Save stting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdWarningMsgTabPage</name>
    <message>
        <source>LOLITC(Lost of line interface transmit clock)</source>
        <translation>LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>TOCD(Transmit open-circuit detector)</source>
        <translation>TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>TCLE(Transmit current limit exceeded)</source>
        <translation>TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>LRCL(Line interface receive carrier lost)</source>
        <translation>LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>RLOS(Rx lost of sync)</source>
        <translation>RLOS(接收失步)</translation>
    </message>
    <message>
        <source>FRCL(Framer receive carrier lost)</source>
        <translation>FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>RUA1(Receive unframed all ones)</source>
        <translation>RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>RYEL(Receive yellow alarm)</source>
        <translation>RYEL(接收黄色告警)</translation>
    </message>
    <message>
        <source>Slip counter(TX)</source>
        <translation>滑码计数(发送)</translation>
    </message>
    <message>
        <source>Slip counter(RX)</source>
        <translation>滑码计数(接收)</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>RuvSpanGroupManageDlg</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>[%1]Node</source>
        <translation>[%1]节点</translation>
    </message>
    <message>
        <source>Watch All Span Occupied Rate...</source>
        <translation>监视所有中继占用率...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh Interval: </source>
        <translation>刷新间隔: </translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
</context>
<context>
    <name>RuvSpanGroupManageTableWidget</name>
    <message>
        <source>NodeNo</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>BoardNo</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>SpanNo</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>Avail</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>CallIn</source>
        <translation>呼入</translation>
    </message>
    <message>
        <source>CallOut</source>
        <translation>呼出</translation>
    </message>
    <message>
        <source>&amp;Deleted</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;ALL</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
</context>
<context>
    <name>RuvSpanState</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active With Error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active With Alarm</source>
        <translation>激活有告警</translation>
    </message>
    <message>
        <source>Deactive With Alarm</source>
        <translation>去激活有告警</translation>
    </message>
    <message>
        <source>Uninstall, Unknow</source>
        <translation>未安装、未知</translation>
    </message>
</context>
<context>
    <name>RuvSpanStatusReader</name>
    <message>
        <source>[%1]E1</source>
        <translation>[%1]E1</translation>
    </message>
    <message>
        <source>[%1]T1</source>
        <translation>[%1]T1</translation>
    </message>
    <message>
        <source>[%1]J1</source>
        <translation>[%1]J1</translation>
    </message>
    <message>
        <source>[%1]Unknown</source>
        <translation>[%1]未知</translation>
    </message>
    <message>
        <source>[%1]Trunk Interface Board</source>
        <translation>[%1]中继接口板</translation>
    </message>
    <message>
        <source>[%1]Uninstall</source>
        <translation>[%1]未安装</translation>
    </message>
    <message>
        <source>[%1]Virtual Trunk Board</source>
        <translation>[%1]虚拟中继板</translation>
    </message>
    <message>
        <source>[%1]Virtual Trunk Span&gt;%2</source>
        <translation>[%1]虚拟中继&gt;%2</translation>
    </message>
    <message>
        <source>No path</source>
        <translation>无通道</translation>
    </message>
</context>
<context>
    <name>RuvSpanSubBoardPropertiesCfgDlg</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active with error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active with Alarm</source>
        <translation>激活有告警</translation>
    </message>
    <message>
        <source>Deactive with Alarm</source>
        <translation>去激活有告警</translation>
    </message>
    <message>
        <source>Uninstall、Unknown</source>
        <translation>未安装、未知</translation>
    </message>
    <message>
        <source>Span config</source>
        <translation>中继配置</translation>
    </message>
    <message>
        <source>Span loop back</source>
        <translation>中继环回</translation>
    </message>
    <message>
        <source>Span channel loop back</source>
        <translation>中继时隙环回</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>About the alarm information...</source>
        <translation>告警信息...</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>RUV Node#:</source>
        <translation>RUV节点号：</translation>
    </message>
    <message>
        <source>[PRI/SS7]Config</source>
        <translation>[PRI/SS7]配置</translation>
    </message>
    <message>
        <source>[DSP/XOIP]Config</source>
        <translation>[DSP/XOIP]配置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Trunk Interface Daughter Board Property(E1/T1/J1)</source>
        <translation>中继接口子板属性(E1/T1/J1)</translation>
    </message>
    <message>
        <source>Error:context is null !</source>
        <translation>错误：上下文为空 !</translation>
    </message>
    <message>
        <source>[%1] Trunk interface board</source>
        <translation>[%1] 中继接口板</translation>
    </message>
    <message>
        <source>[%1] Uninstall</source>
        <translation>[%1] 未安装</translation>
    </message>
    <message>
        <source> Unknown</source>
        <translation> 未知</translation>
    </message>
</context>
<context>
    <name>RuvSpanSubBoardTreeWidget</name>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactive</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>A&amp;lias</source>
        <translation>别名(&amp;L)</translation>
    </message>
    <message>
        <source>Setting Alias</source>
        <translation>设置别名</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning: Confirm to do this ?</source>
        <translation>警告：确认执行此操作吗 ?</translation>
    </message>
    <message>
        <source>Error: failed to active span channel</source>
        <translation>错误：中继激活失败</translation>
    </message>
    <message>
        <source>Error: failed to deactive span channel</source>
        <translation>错误：中继去激活失败</translation>
    </message>
    <message>
        <source>Error: failed to reset span channel</source>
        <translation>错误：中继复位失败</translation>
    </message>
    <message>
        <source>Reset: %1</source>
        <translation>已复位：%1</translation>
    </message>
    <message>
        <source>Info: active successful !</source>
        <translation>信息：激活成功 !</translation>
    </message>
    <message>
        <source>Info: successful deactive !</source>
        <translation>信息：去激活成功 !</translation>
    </message>
    <message>
        <source>Info: reset successful !</source>
        <translation>信息：复位成功 !</translation>
    </message>
    <message>
        <source>Error: failed to set the alias of span channel</source>
        <translation>错误：设置中继别名失败</translation>
    </message>
</context>
</TS>
